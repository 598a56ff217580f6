/*
 * Turns caption edits into one pending settings Property per item; the model is only read here. An
 * edit loads a CaptionsGenerator with the item's current settings, overwrites the colours, font
 * and text, and stores the result. The forms without a uid repeat the per-item call for the
 * selection, so each item runs under its own guard and a failure on one does not stop the rest.
 */
#include "Applications/Reelforge/Player/Effects/EffectController.h"

#include <list>

#include "Sdk/Mintworks/CaptionsGenerator.h"
#include "Sdk/Mintworks/TranscoderModel.h"

using Ordane::Core::Property;

void EffectController::ChangeCaptionsSettings(const std::string& itemUid, const QColor& textColor,
                                              const QColor& outlineColor, const QFont& font, const QString& text)
{
    Guarded("change the captions", true, [&] { EditCaptions(itemUid, textColor, outlineColor, font, text); });
}

void EffectController::ChangeCaptionsSettings(const QColor& textColor, const QColor& outlineColor, const QFont& font,
                                              const QString& text)
{
    // The loop walks a copy, so a selection change made while an item is edited cannot invalidate
    // its iterators.
    const std::list<std::string> uids = selectedEditableUids;
    for (const std::string& uid : uids)
        ChangeCaptionsSettings(uid, textColor, outlineColor, font, text);
}

void EffectController::RemoveCaptionsSettings(const std::string& itemUid)
{
    Guarded("remove the captions", true, [&] { ClearCaptions(itemUid); });
}

void EffectController::RemoveCaptionsSettings()
{
    const std::list<std::string> uids = selectedEditableUids;
    for (const std::string& uid : uids)
        RemoveCaptionsSettings(uid);
    // Sent once after the loop, even with nothing selected; the form with a uid has already gone
    // out per item from ClearCaptions.
    emit CaptionsSettingsChanged(QColor(), QColor(), QFont(), QString());
}

void EffectController::EditCaptions(const std::string& itemUid, const QColor& textColor, const QColor& outlineColor,
                                    const QFont& font, const QString& text)
{
    if (itemUid.empty())
        return;
    CaptionsGenerator captions;
    const auto pending = pendingCaptions.find(itemUid);
    // Pending settings win over the model's, so a second edit before Apply builds on the first.
    captions.Initialize(pending != pendingCaptions.end() ? pending->second : model.GetItem(itemUid).GetCaptionsSettings());
    captions.textColor = textColor;
    captions.font = font;
    captions.text = text;
    captions.outlineColor = outlineColor;
    StorePendingCaptions(itemUid, captions.GetSettings());
}

void EffectController::ClearCaptions(const std::string& itemUid)
{
    // Pending empty settings, not none: the next Apply also clears captions an earlier one wrote.
    if (!itemUid.empty() && !model.GetItem(itemUid).GetUid().empty()) {
        CaptionsGenerator none;
        // A default QColor is invalid, which means no colour rather than black.
        none.textColor = QColor();
        none.outlineColor = QColor();
        pendingCaptions[itemUid] = none.GetSettings();
    }
    // Outside the check: listeners get the cleared values even when the uid is empty or unknown
    // and nothing was stored.
    emit CaptionsSettingsChanged(itemUid, QColor(), QColor(), QFont(), QString());
}

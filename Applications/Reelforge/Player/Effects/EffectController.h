#pragma once

// The video effects the user is editing, held per item until Apply writes them into the engine's item model or
// Cancel drops them, and the item source of the preview, which shows the pending edits before they are applied.
// It follows the playing item and the list's selection and announces their stored settings to the effect panels
// and the control panels. The trim range is the exception: it is written to the model at once.
// GUI thread only. No exception leaves a slot: a failure is logged, shown where the user acted, and leaves the
// pending edits as they were before the failing step.
// Definitions: EffectController.cpp, the watermark edit in EffectControllerWatermark.cpp, the captions edit in
// EffectControllerCaptions.cpp, the effects menu and its rows in EffectControllerMenu.cpp.

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QMetaType>
#include <QObject>
#include <QPropertyAnimation>
#include <QString>

#include <boost/intrusive_ptr.hpp>

#include "Applications/Reelforge/Player/ITranscoderItemInfoSource.h"
#include "Gui/Frontkit/Base/StdStringMetaType.h"
#include "Gui/Frontkit/Desktop/Gesture.h"
#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"

class QAction;
class QActionGroup;
class QEvent;
class QMenu;
class QToolButton;
class TranscoderModel;

class EffectController : public QObject, public ITranscoderItemInfoSource {
    Q_OBJECT
    Q_PROPERTY(double currentRotateGestureAngle MEMBER currentRotateGestureAngle WRITE SetCurrentRotateGestureAngle
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // The merge-settings keys of the watermark entry: the picture's path (string) and whether it keeps its shape.
    static const std::string EFFECT_CONTROLLER_WATERMARK_FILEPATH;
    static const std::string EFFECT_CONTROLLER_WATERMARK_KEEP_ASPECT;

    // A row of the effects menu; defined below.
    class MenuItemWidget;

    explicit EffectController(TranscoderModel& model);
    ~EffectController() override;
    EffectController(const EffectController&) = delete;
    EffectController& operator=(const EffectController&) = delete;

    // The model's item with the pending video effects, when there are any, in place of its stored ones.
    TranscoderDataItemInfo GetItem(const std::string& uid) const override;
    std::size_t GetItemCount() const override;

    // The main window's actions, handed over once each; not owned.
    void SetRotateAction(QAction* action);
    void SetCaptionsAction(QAction* action);
    void SetWatermarkAction(QAction* action);
    void SetAdjustVideoAction(QAction* action);
    void SetResetAction(QAction* action);
    void SetCancelAction(QAction* action);
    // Disabled while nothing is pending.
    void SetApplyAction(QAction* action);

    void SetCurrentRotateGestureAngle(double angle);

    // The exclusive group of the four effect actions; not owned.
    QActionGroup* effectActionGroup = nullptr;

signals:
    // The item's pending video effects changed: its preview must be prepared again.
    void VisibleChangesApplied(const std::string& itemUid, bool forceRebuildNet);
    void AllEffectsApplied();
    void PlayingItemChanged(const std::string& itemUid);
    // The selected items that can take video effects.
    void SelectedItemsChanged(const std::list<std::string>& itemUids);
    void TranscodingRangeChanged(const std::string& itemUid, Ordane::avTime start, Ordane::avTime end);
    // The playing item's trim range.
    void TranscodingRangeChanged(Ordane::avTime start, Ordane::avTime end);
    void RotateSettingsChanged(const std::string& itemUid, int angle, bool isRelative, bool preserveFrame);
    void RotateSettingsChanged(int angle, bool isRelative, bool preserveFrame);
    void CaptionsSettingsChanged(const std::string& itemUid, const QColor& textColor, const QColor& outlineColor,
                                 const QFont& font, const QString& text);
    void CaptionsSettingsChanged(const QColor& textColor, const QColor& outlineColor, const QFont& font,
                                 const QString& text);
    void WatermarkSettingsChanged(const std::string& itemUid, int transparency, const std::string& filename,
                                  bool keepAspect);
    void WatermarkSettingsChanged(int transparency, const std::string& filename, bool keepAspect);
    void AdjustVideoSettingsChanged(int brightness, int contrast, int hue, int saturation);
    // The item's colour balance effect; an empty Property when it has none.
    void AdjustVideoSettingsChanged(const std::string& itemUid, const Ordane::Core::Property& prop);

public slots:
    // The effects menu of an item's preview.
    void ShowEffectListForItem(const std::string& itemUid);
    void ActivateEffectFromMenu(QObject* widgetAction);
    void ResetEffectFromMenu(QObject* widgetAction);

    // Resets the effect of the open page on the selected items, then applies everything pending.
    void ResetEffect();
    void ApplyEffect();
    void CancelEffect();
    // Virtual for the tests of the callers, which record the calls.
    virtual void ChangePlayingItem(const std::string& itemUid);
    virtual void ChangeSelectedItems(const std::list<std::string>& itemUids);
    // Reads the item's effects again when it is selected.
    virtual void UpdateAvailableEffectsForItem(const std::string& itemUid);

    // The trim range, written to the model at once.
    void ChangeTranscodingRange(const std::string& itemUid, Ordane::avTime start, Ordane::avTime end);
    // Of the playing item.
    void ChangeTranscodingRange(Ordane::avTime s, Ordane::avTime e);

    void ChangeRotateSettings(const std::string& itemUid, int angle = 0, bool isRelative = false,
                              bool fitToFrame = false);
    void ChangeRotateSettings(int angle = 0, bool isRelative = false, bool preserveFrame = false);
    void ChangeCaptionsSettings(const std::string& itemUid, const QColor& textColor, const QColor& outlineColor,
                                const QFont& font, const QString& text);
    void ChangeCaptionsSettings(const QColor& textColor, const QColor& outlineColor, const QFont& font,
                                const QString& text);
    void RemoveCaptionsSettings(const std::string& itemUid);
    void RemoveCaptionsSettings();
    void RotateGesture(const Ordane::Gui::Gesture::Rotate& gesture);
    void ChangeWatermarkSettings(const std::string& itemUid, int transparency = 100,
                                 const std::string& filename = std::string(), bool keepAspectRatio = false);
    void ChangeWatermarkSettings(int transparency = 100, const std::string& filename = std::string(),
                                 bool keepAspectRatio = false);
    void ChangeAdjustVideoSettings(int brightness = 0, int contrast = 0, int hue = 0, int saturation = 0);
    void ChangeAdjustVideoSettings(const std::string& itemUid, int brightness, int contrast, int hue, int saturation);

protected:
    // The item's pending video effect list, opened by its first edit with Apply enabled and a copy of the model's
    // list; null for the empty uid or an item the model does not hold.
    std::vector<Ordane::Core::Property>* OpenPendingEffects(const std::string& itemUid);
    // The item's pending captions, written again by every Apply until Cancel; enables Apply.
    void StorePendingCaptions(const std::string& itemUid, const Ordane::Core::Property& settings);
    // Apply's write of one item's pending list: all stored effects removed, then the list added in order.
    virtual void WriteVideoEffects(const std::string& itemUid, const std::vector<Ordane::Core::Property>& effects);
    // The effects menu of the item: a row per effect of its stored list, then one for captions with a text; null
    // when there is no row, for the empty uid and for an item the model does not hold.
    std::unique_ptr<QMenu> BuildEffectMenu(const std::string& itemUid);

private:
    TranscoderDataItemInfo ReplaceEffects(const TranscoderDataItemInfo& item) const;
    void Apply();
    void Cancel();
    void Reset();
    // Takes the action's effect from the selected items, without applying.
    void ResetEffectOf(const QAction* action);
    void AddMenuRow(QMenu& menu, QAction* action, const QString& text, const QString& styleTag);
    // Folds the open effect page away: the checked action's triggered() reaches the window, then none stays checked.
    static void CloseEffectPage(QAction* checked);
    void AnnouncePlayingItem(const std::string& itemUid);
    void SelectItems(const std::list<std::string>& itemUids);
    void WriteTranscodingRange(const std::string& itemUid, Ordane::avTime start, Ordane::avTime end);
    // The watermark edit of one item; false when its picture cannot be used, which is shown and writes nothing.
    bool EditWatermark(const std::string& itemUid, int transparency, const std::string& filename,
                       bool keepAspectRatio);
    // Cancel's part: takes back the watermark entries and streams written into the model since the last Apply.
    void TakeBackWatermarkWrites();
    void EditCaptions(const std::string& itemUid, const QColor& textColor, const QColor& outlineColor,
                      const QFont& font, const QString& text);
    void ClearCaptions(const std::string& itemUid);
    // Runs a slot's work; a failure is logged at ERROR and, where the user acted, shown in an error box.
    void Guarded(const char* what, bool userActed, const std::function<void()>& step);

    TranscoderModel& model;
    // The item in the preview; empty for none.
    std::string playingItemUid;
    double gestureStartAngle = 0.0;
    double currentRotateGestureAngle = 0.0;
    QPropertyAnimation rotateGestureAnimation;
    // In selection order, each once: what the edits without an item uid act on.
    std::list<std::string> selectedEditableUids;
    std::list<std::string> selectedItemUids;
    QAction* resetAction = nullptr;
    QAction* rotateAction = nullptr;
    QAction* captionsAction = nullptr;
    QAction* watermarkAction = nullptr;
    QAction* cancelAction = nullptr;
    QAction* applyAction = nullptr;
    QAction* adjustVideoAction = nullptr;
    // Per item uid, its whole pending video effect list, and its pending captions settings.
    std::map<std::string, std::vector<Ordane::Core::Property>> pendingEffects;
    std::map<std::string, Ordane::Core::Property> pendingCaptions;
    // What watermark edits wrote into the model at once since the last Apply, per item uid: whether one created
    // the mixer entry, and the stream the item had before the first of them.
    struct WatermarkWrites {
        bool createdEntry = false;
        boost::intrusive_ptr<const Ordane::Frontdoor::StreamInfoBase> previousStream;
    };
    std::map<std::string, WatermarkWrites> watermarkWrites;
};

// A row of the effects menu: the effect's name, which opens its page, and a cross that resets it at once. The
// style sheet draws the buttons by their "styleTag" and the row by its "stateTag": "normal", "hover" or
// "pressed", which the buttons' mouse events set.
class EffectController::MenuItemWidget : public QFrame {
    Q_OBJECT

public:
    MenuItemWidget(QAction* action, const QString& text, const QString& styleTag);
    ~MenuItemWidget() override;

    // Restyles the row and everything in it, only when the tag changes.
    void setStateTag(const QString& tag);
    // Watches the two buttons; consumes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The pointer is over the row.
    bool hovered = false;
    QToolButton* const activateButton;
    QToolButton* const resetButton;
    // The effect action the row stands for; not owned.
    QAction* const action;
};

Q_DECLARE_METATYPE(std::list<std::string>)
Q_DECLARE_METATYPE(Ordane::Core::Property)

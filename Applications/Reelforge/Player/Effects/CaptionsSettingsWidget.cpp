/*
 * Connects the captions form to the effect controller in both directions. Each edit ends in
 * UpdateEffectInController, which gathers colours, transparency, font and text and sends them
 * together. A report from the controller fills the same controls while updatingFromController
 * holds back the sending. The font is kept in captionsFont, which the font dialog and the reports
 * both update.
 */
#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"

#include <QEvent>
#include <QFontDialog>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Widgets/RColorPicker.h"
#include "ui_CaptionsSettingsWidget.h"

using Ordane::Gui::CheckConnection;
using Ordane::Gui::RColorPicker;

CaptionsSettingsWidget::CaptionsSettingsWidget(QWidget* parent)
    : QWidget(parent)
    , form(std::make_unique<Ui_CaptionsSettingsWidget>())
{
    form->setupUi(this);
}

CaptionsSettingsWidget::~CaptionsSettingsWidget() = default;

void CaptionsSettingsWidget::setEffectController(EffectController* controller)
{
    // The form's own connections are dropped along with the controller's; otherwise a second call
    // would connect each control twice and send each edit twice.
    for (const QMetaObject::Connection& connection : connections)
        disconnect(connection);
    connections.clear();
    effectController = controller;
    // With null the controls stay unconnected too, so edits in the form call nothing here.
    if (!controller)
        return;
    const auto keep = [this](const QMetaObject::Connection& connection, const char* what) {
        CheckConnection(connection, what);
        connections.push_back(connection);
    };
    keep(connect(controller,
                 qOverload<const QColor&, const QColor&, const QFont&, const QString&>(
                     &EffectController::CaptionsSettingsChanged),
                 this, &CaptionsSettingsWidget::CaptionsSettingsChanged),
         "EffectController CaptionsSettingsChanged");
    keep(connect(form->textColorPicker, &RColorPicker::changedColor, this,
                 &CaptionsSettingsWidget::TextColorSelected),
         "textColorPicker changedColor");
    keep(connect(form->outlineColorPicker, &RColorPicker::changedColor, this,
                 &CaptionsSettingsWidget::OutlineColorSelected),
         "outlineColorPicker changedColor");
    keep(connect(form->captionsTextEdit, &QTextEdit::textChanged, this, &CaptionsSettingsWidget::TextChanged),
         "captionsTextEdit textChanged");
    keep(connect(form->selectFont, &QToolButton::clicked, this, &CaptionsSettingsWidget::SelectFontClicked),
         "selectFont clicked");
    keep(connect(form->transparencySlider, &QSlider::valueChanged, this, &CaptionsSettingsWidget::TransparencyChanged),
         "transparencySlider valueChanged");
}

void CaptionsSettingsWidget::CaptionsSettingsChanged(const QColor& textColor, const QColor& outlineColor,
                                                     const QFont& font, const QString& text)
{
    // The setters below can emit the same signals as a user's edit, and each would send a
    // half-filled form: after the first colour, for example, the text is still the old one. The
    // flag must be set before the first setter and cleared after the last.
    updatingFromController = true;
    form->textColorPicker->setCurrentColor(textColor);
    form->outlineColorPicker->setCurrentColor(outlineColor);
    captionsFont = font;
    // One slider serves both colours and takes its position from the text colour's alpha.
    form->transparencySlider->setValue(textColor.alpha());
    form->captionsTextEdit->setPlainText(text);
    updatingFromController = false;
}

void CaptionsSettingsWidget::UpdateEffectInController()
{
    if (updatingFromController || !effectController)
        return;
    QColor textColor = form->textColorPicker->currentColor();
    QColor outlineColor = form->outlineColorPicker->currentColor();
    // The slider's value replaces whatever alpha the pickers hold: at 128 both colours are sent
    // with alpha 128, so text and outline fade together.
    textColor.setAlpha(form->transparencySlider->value());
    outlineColor.setAlpha(form->transparencySlider->value());
    effectController->ChangeCaptionsSettings(textColor, outlineColor, captionsFont,
                                             form->captionsTextEdit->toPlainText());
}

void CaptionsSettingsWidget::TextColorSelected(QColor)
{
    UpdateEffectInController();
}

void CaptionsSettingsWidget::OutlineColorSelected(QColor)
{
    UpdateEffectInController();
}

void CaptionsSettingsWidget::TransparencyChanged(int)
{
    UpdateEffectInController();
}

void CaptionsSettingsWidget::TextChanged()
{
    UpdateEffectInController();
}

void CaptionsSettingsWidget::SelectFontClicked()
{
    bool accepted = false;
    // The dialog starts from the current font. When it is cancelled Qt returns that same font, so
    // captionsFont keeps its value and nothing is sent.
    captionsFont = QFontDialog::getFont(&accepted, captionsFont, nullptr);
    if (accepted)
        UpdateEffectInController();
}

void CaptionsSettingsWidget::toggleMe()
{
    emit ToggleMe();
}

void CaptionsSettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi(this);
    QWidget::changeEvent(event);
}

#pragma once

// The captions page of the effect panel: a text laid over the selected items' video, its font, fill and outline
// colours and its transparency (the alpha of both colours). Every edit sends the whole captions to all selected
// items through the effect controller; the form shows the controller's reports and sends nothing back while it
// does. GUI thread only.

#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QMetaObject>
#include <QString>
#include <QWidget>

class EffectController;
class QEvent;
class Ui_CaptionsSettingsWidget;

class CaptionsSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CaptionsSettingsWidget(QWidget* parent);
    ~CaptionsSettingsWidget() override;

    // Not owned; may be called again, and with null, which leaves the panel sending nothing.
    void setEffectController(EffectController* controller);

signals:
    void ToggleMe();

public slots:
    // Shows the report; sends nothing back.
    void CaptionsSettingsChanged(const QColor& textColor, const QColor& outlineColor, const QFont& font,
                                 const QString& text);
    void UpdateEffectInController();
    // The pickers have already taken the colour they signal.
    void TextColorSelected(QColor);
    void OutlineColorSelected(QColor);
    void TransparencyChanged(int);
    void TextChanged();
    void SelectFontClicked();
    void toggleMe();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_CaptionsSettingsWidget> form;
    EffectController* effectController = nullptr;
    // The controller's report and the form's edits, made by setEffectController.
    std::vector<QMetaObject::Connection> connections;
    // Set while the form shows a report, so that its controls' signals edit nothing.
    bool updatingFromController = false;
    QFont captionsFont;
};

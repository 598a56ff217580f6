#pragma once

// The watermark page of the effect panel: a picture file laid over the selected items' video, its transparency and
// whether it keeps its shape. Every edit goes to all selected items through the effect controller; the form shows
// the controller's reports and sends nothing back while it does. GUI thread only.

#include <memory>
#include <string>

#include <QMetaObject>
#include <QWidget>

class EffectController;
class QEvent;
class Ui_WatermarkSettingsWidget;

class WatermarkSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WatermarkSettingsWidget(QWidget* parent);
    ~WatermarkSettingsWidget() override;

    // Not owned; may be called again, and with null, which leaves the panel sending nothing.
    void setEffectController(EffectController* controller);

signals:
    void ToggleMe();

public slots:
    // Asks for the picture; one the controller refuses leaves the path shown before.
    void BrowseClicked();
    void UpdateEffectInController();
    void TransparencyChanged(int);
    void KeepAspectChecked(bool);
    // Shows the report; sends nothing back.
    void watermarkSettingsChanged(int transparency, const std::string& filePath, bool keepAspect);
    void toggleMe();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_WatermarkSettingsWidget> form;
    EffectController* effectController = nullptr;
    QMetaObject::Connection reports;
    // Set while the form shows a report, so that its controls' signals edit nothing.
    bool updatingFromController = false;
    // Set by every report: the controller echoes each edit it accepted.
    bool reported = false;
};

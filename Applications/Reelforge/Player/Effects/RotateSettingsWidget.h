#pragma once

// The rotation page of the effect panel: two buttons that turn the selected items' video a quarter turn either
// way. Its two radio buttons, hidden, choose whether a turn keeps the whole picture; they follow the controller's
// reports. GUI thread only.

#include <memory>

#include <QMetaObject>
#include <QWidget>

class EffectController;
class QEvent;
class Ui_RotateSettingsWidget;

class RotateSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RotateSettingsWidget(QWidget* parent);
    ~RotateSettingsWidget() override;

    // Not owned; may be called again, and with null, which leaves the panel sending nothing.
    void setEffectController(EffectController* controller);

signals:
    void ToggleMe();

public slots:
    void rotateClockwise();
    void rotateCounterClockwise();
    // Rewrites the frame expressions of the items' rotation without turning it.
    void updateFitToFrame();
    // Shows the report's frame choice; sends nothing back.
    void rotateSettingsChanged(int angle, bool isRelative, bool preserveFrame);
    void toggleMe();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Rotate(int angle);

    std::unique_ptr<Ui_RotateSettingsWidget> form;
    EffectController* effectController = nullptr;
    QMetaObject::Connection reports;
    // Set while the form shows a report, so that its radio's toggle edits nothing.
    bool updatingFromController = false;
};

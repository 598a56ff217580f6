#pragma once

// Placeholder: the rotation panel (two buttons that turn the video) replaces this class with the same name, header,
// base, constructor, signal, slot and setter. Until then it is an empty page of the effect panel. GUI thread only.

#include <QWidget>

class EffectController;

class RotateSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RotateSettingsWidget(QWidget* parent);
    ~RotateSettingsWidget() override;

    // Not owned; the panel will edit the selected items through it.
    void setEffectController(EffectController* controller);

signals:
    void ToggleMe();

public slots:
    void toggleMe();

private:
    EffectController* m_effectController = nullptr;
};

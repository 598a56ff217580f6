#pragma once

// The colour adjustment page of the effect panel: brightness, contrast, hue and saturation sliders whose every
// step rewrites the colour balance of the selected items. It shows what the controller reports of the items,
// without sending it back. GUI thread only.

#include <list>
#include <map>
#include <memory>
#include <string>

#include <QMetaObject>
#include <QWidget>

#include "Sdk/Keystone/Property.h"

class EffectController;
class QEvent;
class Ui_AdjustVideoSettingsWidget;

class AdjustVideoSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AdjustVideoSettingsWidget(QWidget* parent);
    ~AdjustVideoSettingsWidget() override;

    // Not owned; may be called again, and with null, which leaves the panel sending nothing.
    void setEffectController(EffectController* controller);

    // Shows the effect's four values, or the neutral ones for an empty Property; sends no edit. The sliders stop at
    // their ends; the labels show the values as they are.
    void ChangeGuiValues(const Ordane::Core::Property& prop);

signals:
    void ToggleMe();

public slots:
    void parametersChanged();
    void adjustVideoSettingsChanged(const std::string& itemUid, const Ordane::Core::Property& prop);
    void OnSelectedItemsChanged(const std::list<std::string>& itemUids);
    // Shows the one selected item's settings, or the neutral values, and asks to be shown.
    void toggleMe();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_AdjustVideoSettingsWidget> form;
    EffectController* effectController = nullptr;
    QMetaObject::Connection settingsReports;
    QMetaObject::Connection selectionReports;
    // The last colour balance reported for each item; an empty Property for an item without one.
    std::map<std::string, Ordane::Core::Property> settingsByItem;
    std::list<std::string> selectedItemUids;
};

/*
 * Gives the form tests a real main window whose slots only write down that they were called. The
 * constructor builds the form on the window, a test then triggers one of its widgets, and the
 * connected slot appends one line to the list that the test compares. Lookups by name go through
 * two templates that see past objects inside the embedded panels.
 */
#pragma once

#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include "ui_MainForm.h"

namespace Ordane {
namespace Testing {

// The main window's stand-in: it declares the slots the form connects to and records each call.
class FormWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Both members are complete before this body runs, so a slot called during the setup itself
    // would already be recorded.
    FormWindow() { ui.setupUi(this); }

    // The form's own objects of that name: the effect panels' and the control panel's forms inside it name theirs
    // as they like.
    template <class T>
    QList<T*> FormChildren(const QString& name) const
    {
        QList<T*> own;
        for (T* child : findChildren<T*>(name)) {
            bool inPanel = false;
            // The climb starts at the parent, so a panel widget itself still counts as the form's
            // own and only what lies below it is dropped.
            for (const QObject* up = child->parent(); up && !inPanel; up = up->parent()) {
                inPanel = up == ui.effectRotateSettingsWidget || up == ui.effectCaptionsSettingsWidget ||
                          up == ui.effectWatermarkSettingsWidget || up == ui.effectAdjustVideoSettingsWidget ||
                          up == ui.playerPlaybackControlPanel;
            }
            if (!inPanel)
                own.append(child);
        }
        return own;
    }
    template <class T>
    T* FormChild(const QString& name) const
    {
        const QList<T*> own = FormChildren<T>(name);
        // Null when the form has no such object; with several, the first in the order of
        // findChildren.
        return own.isEmpty() ? nullptr : own.front();
    }

    Ui_MainFormClass ui{};
    QStringList calls;

public slots:
    void OnConfigurePresetClicked() { calls << "OnConfigurePresetClicked"; }
    void OnPresetCurrentIndexChanged(int index) { calls << QString("OnPresetCurrentIndexChanged %1").arg(index); }
    void OnAddVideoClicked() { calls << "OnAddVideoClicked"; }
    void OnAddAudioClicked() { calls << "OnAddAudioClicked"; }
    void OnAddDVDClicked() { calls << "OnAddDVDClicked"; }
    void OnShowYouTubePage() { calls << "OnShowYouTubePage"; }
    void OnShowGooglePlusPage() { calls << "OnShowGooglePlusPage"; }
    void OnShowFacebookPage() { calls << "OnShowFacebookPage"; }
    void OnShowVKontaktePage() { calls << "OnShowVKontaktePage"; }
    void OnVisitHomePage() { calls << "OnVisitHomePage"; }
    // A bool prints as 1 or 0, so an invalid index gives "OnItemClicked 0".
    void OnItemClicked(const QModelIndex& index) { calls << QString("OnItemClicked %1").arg(index.isValid()); }
    void OnItemDoubleClicked(const QModelIndex& index)
    {
        calls << QString("OnItemDoubleClicked %1").arg(index.isValid());
    }
    void OnJoin(bool on) { calls << QString("OnJoin %1").arg(on); }
};

} // namespace Testing
} // namespace Ordane

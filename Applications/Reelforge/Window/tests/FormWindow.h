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
    FormWindow() { ui.setupUi(this); }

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
    void OnItemClicked(const QModelIndex& index) { calls << QString("OnItemClicked %1").arg(index.isValid()); }
    void OnItemDoubleClicked(const QModelIndex& index)
    {
        calls << QString("OnItemDoubleClicked %1").arg(index.isValid());
    }
    void OnJoin(bool on) { calls << QString("OnJoin %1").arg(on); }
};

} // namespace Testing
} // namespace Ordane

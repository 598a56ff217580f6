#pragma once

#include <memory>

#include <QDialog>
#include <QFutureWatcher>
#include <QString>

#include "Gui/Frontkit/Support/FeedbackCollector.h"
#include "Gui/Frontkit/Support/FeedbackSender.h"

class QLabel;
class Ui_HelpMeDialog;

namespace Ordane {
namespace Gui {

// The support request: checks and remembers the user's name and address, gathers the diagnostics on Qt's global
// thread pool when asked to, uploads the request and shows the outcome. Needs the Ordane::Gui::Application with
// its settings store, look-and-feel manager and customization (std::logic_error otherwise).
class HelpMeDialog : public QDialog {
    Q_OBJECT

public:
    // What the request is about; only the callers give the codes a meaning.
    using Reason = int;

    explicit HelpMeDialog(QWidget* parent = nullptr);
    ~HelpMeDialog() override;

    // Runs the dialog modally for that reason; true only when it ends accepted, which its own buttons never do.
    bool ShowDialog(Reason reason);

    // Marks both fields "valid" or "invalid" and shows the first failure as a tool tip.
    bool ValidateAndUpdateFields();

    // The collection task: the diagnostics archive's path, empty when none was asked for or none could be made.
    // It holds nothing of the dialog, so it may outlive it.
    static QString CollectInfo(bool sendSysinfo, FeedbackCollector collector);

    void CreateAndSendPacket();

public slots:
    void OnSend();
    void OnCollectFinished();
    void OnSendFinished(bool success);
    void OnCancel();

private:
    QString m_collectedPath;
    FeedbackSender m_sender;
    Reason m_reason = 0;
    std::unique_ptr<Ui_HelpMeDialog> m_ui;
    QFutureWatcher<QString> m_watcher;
    // The watcher's collection is started and its archive not yet taken by OnCollectFinished.
    bool m_collecting = false;
};

} // namespace Gui
} // namespace Ordane

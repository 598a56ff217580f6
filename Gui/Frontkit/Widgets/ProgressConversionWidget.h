#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include "Gui/Frontkit/Dialogs/ValidatingWidget.h"

class Ui_ProgressConversionWidget;

namespace Ordane {
namespace Gui {

// The progress of one running job: percentage, bar, the time since the widget was made and the remaining time.
// Its "Open output folder when done" box stays hidden; a program that wants it shows and reads it. GUI thread only.
class ProgressConversionWidget : public ValidatingWidget {
    Q_OBJECT

public:
    struct Texts {
        QString percents;
        QString elapsed;
        QString remaining;
    };

    // The flag is taken for programs built on the library; the widget gives it no meaning. The stopwatch starts
    // here, so a widget serves one job. The widget has no parent until a layout or dialog takes it.
    explicit ProgressConversionWidget(bool flag);
    ~ProgressConversionWidget() override;

    bool Validate() override;
    bool getOpenOutputFolder() const;

    // What the labels show; times as hh:mm:ss with the hours counting on from 24 hours, and a negative remaining
    // time as blanks that keep the label's width. The elapsed seconds must not be negative.
    static Texts TextsFor(int progressPercent, qint64 elapsedSeconds, qint64 remainedSeconds);

public slots:
    // The elapsed time shown is the widget's own stopwatch; elapsedSeconds is not used.
    void OnProgressTotal(int progressPercent, int elapsedSeconds, int remainedSeconds);

private:
    QElapsedTimer m_stopwatch;
    std::unique_ptr<Ui_ProgressConversionWidget> m_ui;
};

} // namespace Gui
} // namespace Ordane

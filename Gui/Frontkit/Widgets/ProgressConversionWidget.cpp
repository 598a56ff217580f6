/*
 * Shows a job's progress from the numbers passed to OnProgressTotal. TextsFor turns them into
 * label texts without touching the widget, and the slot then sets the labels and the bar.
 */
#include "Gui/Frontkit/Widgets/ProgressConversionWidget.h"

#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "ui_ProgressConversionWidget.h"

namespace Ordane {
namespace Gui {

namespace {

const QString kTimeFormat = QStringLiteral("hh:mm:ss");
// As wide as a shown time, so the layout does not move when the remaining time is unknown.
const int kBlankTimeWidth = 13;

} // namespace

ProgressConversionWidget::ProgressConversionWidget(bool /*flag*/)
    : m_ui(new Ui_ProgressConversionWidget)
{
    m_stopwatch.start();
    m_ui->setupUi(this);
    m_ui->openOutputFolder->hide();
    m_ui->percents->setText(QString::number(0));
    m_ui->progressBar->setValue(0);
}

// The unique_ptr needs the complete Ui_ProgressConversionWidget here to delete it.
ProgressConversionWidget::~ProgressConversionWidget() = default;

bool ProgressConversionWidget::Validate()
{
    // The widget has no input to refuse.
    return true;
}

bool ProgressConversionWidget::getOpenOutputFolder() const
{
    return m_ui->openOutputFolder->isChecked();
}

ProgressConversionWidget::Texts ProgressConversionWidget::TextsFor(int progressPercent, qint64 elapsedSeconds,
                                                                   qint64 remainedSeconds)
{
    Texts texts;
    texts.percents = QString::number(progressPercent) + QLatin1Char('%');
    texts.elapsed = DurationInSecondsToString(static_cast<long>(elapsedSeconds), kTimeFormat);
    // Zero is still a known time and is formatted; only a negative value such as -1 gives the 13
    // blanks.
    texts.remaining = remainedSeconds < 0 ? QString(kBlankTimeWidth, QLatin1Char(' '))
                                          : DurationInSecondsToString(static_cast<long>(remainedSeconds), kTimeFormat);
    return texts;
}

void ProgressConversionWidget::OnProgressTotal(int progressPercent, int /*elapsedSeconds*/, int remainedSeconds)
{
    // The stopwatch counts milliseconds, and the division drops the rest: 2999 ms shows as 2
    // seconds.
    const Texts texts = TextsFor(progressPercent, m_stopwatch.elapsed() / 1000, remainedSeconds);
    m_ui->remaining->setText(texts.remaining);
    m_ui->elapsed->setText(texts.elapsed);
    m_ui->percents->setText(texts.percents);
    // QProgressBar ignores a value outside its range, while the label above shows it as given.
    m_ui->progressBar->setValue(progressPercent);
}

} // namespace Gui
} // namespace Ordane

/*
 * Runs the real program inside this process and measures its list from the GUI thread itself. The
 * hook for the shown window builds the watcher, whose timer then drives the whole run: it pages
 * through the list while rows arrive, waits, wheels to the end and removes all rows. Model signals
 * keep a set of rows still under analysis, and the timer compares it with the row count to find
 * the end of that work. Results gather in one figures object owned by the running function, which
 * must outlive the watcher. As text they go to the parent process, where the parser reads them
 * back by name.
 */
#include "bench/list/ListRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <time.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/Startup/RunReelforge.h"
#include "Applications/Reelforge/Window/MainForm.h"

namespace {

// Pauses are measured from tick to tick, so an idle event loop already reads about 10 ms, and the
// wheel makes at most about 100 notches a second.
const int kProbeMs = 10;
// A user scrolls a page about every tenth of a second.
const int kTicksPerScroll = 10;
// The memory at rest is read this long after the last row was analysed.
const int kRestMs = 1000;

// A figure of /proc/self/status, such as "VmRSS", in bytes.
double StatusBytes(const std::string& name)
{
    // Reads a line's first word as the key: "VmRSS: 2048 kB" gives 2048 * 1024 = 2097152. A name
    // that is not found gives 0.
    std::ifstream status("/proc/self/status");
    std::string key;
    for (double kilobytes = 0; status >> key;) {
        if (key == name + ":" && status >> kilobytes)
            return kilobytes * 1024;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Watches the window's list from its first show: a probe timer on the GUI thread every kProbeMs measures the longest
// pause of the event loop in each phase and scrolls the list; the list's changes tell when every row is analysed.
// Phases: the rows arrive and are analysed (a page down every kTicksPerScroll ticks), the list rests, the wheel
// goes from top to bottom a notch a tick, Remove All takes the rows.
class ListWatch {
public:
    // The window must already hold a view named "files" on a MediaFileListModel, as both pointers
    // are dereferenced here. The connections capture this object, so it has to live as long as the
    // window can still signal.
    ListWatch(MainForm& window, int expected, long long startedNs, ListRunFigures& figures)
        : m_window(window),
          m_view(*window.findChild<QAbstractItemView*>(QStringLiteral("files"))),
          m_model(*qobject_cast<MediaFileListModel*>(m_view.model())),
          m_expected(expected),
          m_startedNs(startedNs),
          m_figures(figures)
    {
        m_figures.shown = Since();
        // Rows that came before the connection below send no signal, so they are taken in here. An
        // empty model gives the range 0 to -1, which does nothing.
        Track(0, m_model.rowCount() - 1);
        QObject::connect(&m_model, &QAbstractItemModel::rowsInserted, &window,
                         [this](const QModelIndex&, int first, int last) { Track(first, last); });
        QObject::connect(&m_model, &QAbstractItemModel::dataChanged, &window,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                                 if (!Analysing(row))
                                     m_analysing.erase(m_model.GetUidByIndex(static_cast<std::size_t>(row)));
                             }
                         });
        auto* probe = new QTimer(&window);
        probe->setTimerType(Qt::PreciseTimer);
        QObject::connect(probe, &QTimer::timeout, &window, [this] { Tick(); });
        probe->start(kProbeMs);
        // Set last, so the first tick does not count the set-up above as a pause.
        m_last = std::chrono::steady_clock::now();
    }

private:
    enum Phase { FILLING, RESTING, SCROLLING, REMOVING, DONE };

    // The start was read in the parent process; both share the system's monotonic clock, so the
    // difference includes the start of this process. 750000000 ns give 0.75.
    double Since() const { return static_cast<double>(MonotonicNs() - m_startedNs) / 1e9; }

    // The item's status as the list holds it: asking the engine would take its lock once a row and change.
    ITranscoderDataItemInfo::Statuses Status(int row) const
    {
        return m_model.index(row, 0).data(ItemStatusRole).value<ITranscoderDataItemInfo::Statuses>();
    }

    bool Analysing(int row) const { return Status(row) == ITranscoderDataItemInfo::STATUS_ANALYZING; }

    // Keeps uids, not row numbers, so an entry still fits its item if rows shift. Rows already
    // past their analysis are left out.
    void Track(int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            if (Analysing(row))
                m_analysing.insert(m_model.GetUidByIndex(static_cast<std::size_t>(row)));
        }
    }

    // Every row is in the view, and each row on screen has its widget showing its title.
    bool Listed() const
    {
        if (m_model.rowCount() != m_expected)
            return false;
        // Only rows that meet the viewport are asked for a widget; those scrolled out of sight
        // count as listed by the row count alone.
        const QRect area = m_view.viewport()->rect();
        for (int row = 0; row < m_expected; ++row) {
            const QModelIndex index = m_model.index(row, 0);
            if (!m_view.visualRect(index).intersects(area))
                continue;
            const auto* widget = qobject_cast<TranscoderDataItemRowWidget*>(m_view.indexWidget(index));
            const auto* title = widget ? widget->findChild<QLabel*>(QStringLiteral("filename")) : nullptr;
            if (!title || title->text().isEmpty())
                return false;
        }
        return true;
    }

    void Tick()
    {
        const auto now = std::chrono::steady_clock::now();
        const double pause = std::chrono::duration<double>(now - m_last).count();
        m_last = now;
        // The time since the last tick belongs to the phase that was set then. While filling, it
        // counts as adding until the rows are listed, then as analysis. m_last moves on during the
        // rest too, so that second does not appear as a scroll pause.
        double& longest = m_phase == SCROLLING  ? m_figures.scrollPause
                          : m_phase == REMOVING ? m_figures.removePause
                          : m_figures.listed == 0 ? m_figures.addPause
                                                  : m_figures.analysisPause;
        if (m_phase != RESTING && m_phase != DONE)
            longest = std::max(longest, pause);
        switch (m_phase) {
        case FILLING:
            Fill();
            break;
        case SCROLLING:
            Wheel();
            break;
        case REMOVING:
            // The row widgets go with their rows, deleted later.
            if (m_window.findChildren<TranscoderDataItemRowWidget*>().isEmpty())
                Removed();
            break;
        case RESTING:
        case DONE:
            break;
        }
    }

    // Runs at each tick until both times are known; 0 stands for not yet measured, and either may
    // come first.
    void Fill()
    {
        if (++m_ticks % kTicksPerScroll == 0)
            PageDown();
        if (m_figures.listed == 0 && Listed())
            m_figures.listed = Since();
        // The set can be empty between two batches, say with 300 of 1000 rows in and analysed, so
        // the row count must be complete as well.
        if (m_figures.analysed == 0 && m_model.rowCount() == m_expected && m_analysing.empty())
            Analysed();
        if (m_figures.listed == 0 || m_figures.analysed == 0)
            return;
        // Leaving FILLING at once keeps the next tick from starting a second timer.
        m_phase = RESTING;
        QTimer::singleShot(kRestMs, &m_window, [this] {
            m_figures.restBytes = StatusBytes("VmRSS");
            // Paging has left the list anywhere, so it goes back to the top before the wheel's
            // clock starts.
            m_view.verticalScrollBar()->setValue(0);
            m_scrollStart = Since();
            m_phase = SCROLLING;
        });
    }

    // A page down, from the top again at the end.
    void PageDown()
    {
        QScrollBar& bar = *m_view.verticalScrollBar();
        // setValue clamps to the maximum: with a page of 600 and a maximum of 1500, the steps are
        // 600, 1200, 1500, then 0.
        bar.setValue(bar.value() >= bar.maximum() ? 0 : bar.value() + bar.pageStep());
    }

    // One notch of the wheel down over the list, until its end.
    void Wheel()
    {
        const QScrollBar& bar = *m_view.verticalScrollBar();
        if (bar.value() >= bar.maximum()) {
            m_figures.scrolled = Since() - m_scrollStart;
            // The phase changes before the removal, so time spent blocked in RemoveAllFiles is
            // counted as a removal pause at the next tick.
            m_phase = REMOVING;
            m_model.RemoveAllFiles();
            return;
        }
        QWidget& viewport = *m_view.viewport();
        const QPointF inside(viewport.width() / 2.0, viewport.height() / 2.0);
        // A negative vertical angle scrolls down. sendEvent handles the notch before it returns,
        // so the event can live on the stack, and its cost shows in the next tick's interval.
        QWheelEvent notch(inside, viewport.mapToGlobal(inside), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&viewport, &notch);
        ++m_figures.scrollSteps;
    }

    void Analysed()
    {
        m_figures.analysed = Since();
        m_figures.rows = m_model.rowCount();
        // Adds 1 for a ready row and 0 for another, so failed rows show as the gap between
        // analysedRows and rows.
        for (int row = 0; row < m_figures.rows; ++row)
            m_figures.analysedRows += Status(row) == ITranscoderDataItemInfo::STATUS_READY;
    }

    // The memory left once the widgets have gone, and the end of the run.
    void Removed()
    {
        // Stops later ticks from coming here again during the wait.
        m_phase = DONE;
        QTimer::singleShot(kRestMs, &m_window, [this] {
            // The high-water mark covers the process's whole life, so one reading at the end is
            // enough.
            m_figures.peakBytes = StatusBytes("VmHWM");
            m_figures.removedBytes = StatusBytes("VmRSS");
            QCoreApplication::quit();
        });
    }

    MainForm& m_window;
    QAbstractItemView& m_view;
    MediaFileListModel& m_model;
    const int m_expected;
    const long long m_startedNs;
    ListRunFigures& m_figures;
    std::set<std::string> m_analysing;
    std::chrono::steady_clock::time_point m_last;
    long long m_ticks = 0;
    Phase m_phase = FILLING;
    double m_scrollStart = 0;
};

} // namespace

long long MonotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The names must match those in Parse. The default precision of 6 would turn 419430400 bytes into
// 4.1943e+08; 12 digits keep it whole.
std::string ListRunFigures::Format() const
{
    std::ostringstream line;
    line.precision(12);
    line << "shown=" << shown << " listed=" << listed << " analysed=" << analysed << " scrolled=" << scrolled
         << " scrollSteps=" << scrollSteps << " peak=" << peakBytes << " rest=" << restBytes
         << " removed=" << removedBytes << " addPause=" << addPause << " analysisPause=" << analysisPause
         << " scrollPause=" << scrollPause << " removePause=" << removePause << " rows=" << rows
         << " analysedRows=" << analysedRows;
    return line.str();
}

// Order does not matter; unknown names and words without "=" are skipped, and a missing name
// leaves its field as it was. A value that is no number makes std::stod throw.
ListRunFigures ListRunFigures::Parse(const std::string& line)
{
    ListRunFigures figures;
    std::istringstream pairs(line);
    for (std::string pair; pairs >> pair;) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = pair.substr(0, equals);
        const double value = std::stod(pair.substr(equals + 1));
        for (auto [key, field] : {std::pair<const char*, double*>{"shown", &figures.shown},
                                  {"listed", &figures.listed},
                                  {"analysed", &figures.analysed},
                                  {"scrolled", &figures.scrolled},
                                  {"peak", &figures.peakBytes},
                                  {"rest", &figures.restBytes},
                                  {"removed", &figures.removedBytes},
                                  {"addPause", &figures.addPause},
                                  {"analysisPause", &figures.analysisPause},
                                  {"scrollPause", &figures.scrollPause},
                                  {"removePause", &figures.removePause}}) {
            if (name == key)
                *field = value;
        }
        if (name == "rows")
            figures.rows = static_cast<int>(value);
        if (name == "analysedRows")
            figures.analysedRows = static_cast<int>(value);
        if (name == "scrollSteps")
            figures.scrollSteps = static_cast<int>(value);
    }
    return figures;
}

ListRunFigures RunListInProcess(const std::string& program, const std::vector<std::string>& files,
                                long long startedNs)
{
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), files.begin(), files.end());
    std::vector<char*> argv;
    // The pointers are taken only once all arguments are in, as a growing vector could move the
    // strings. The list ends in a null that argc does not count.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());

    ListRunFigures figures;
    // Declared out here so that the watcher outlasts the hook and stays until RunReelforge has
    // returned.
    std::unique_ptr<ListWatch> watch;
    StartupHooks hooks;
    hooks.windowShown = [&](MainForm& window) {
        watch = std::make_unique<ListWatch>(window, static_cast<int>(files.size()), startedNs, figures);
    };
    hooks.alertAnswerer = [](QMessageBox& box) {
        std::fprintf(stderr, "Alert in the program: %s\n", box.text().toUtf8().constData());
        // Nobody is there to answer, so the box is closed and its text goes to stderr, apart from
        // the figures on stdout.
        box.reject();
    };
    const int result = RunReelforge(argc, argv.data(), hooks);
    if (result != 0)
        std::fprintf(stderr, "The program ended with %d\n", result);
    return figures;
}

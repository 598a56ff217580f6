#pragma once

#include <boost/shared_ptr.hpp>

#include <QSet>
#include <QString>
#include <QTableWidget>

namespace Ordane {
namespace Gui {

class HotkeyManager;

// A table of the hotkey manager's actions: column 0 the action's name, every further column one key text, which
// the user records by double-clicking the cell and pressing the keys. The host sets the columns and headers, hands
// over the manager and calls Save; every show reloads the manager's table. GUI thread only.
class HotkeyEditorWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit HotkeyEditorWidget(QWidget* parent);

    // Used from the next show or Load on.
    void SetHotkeyManager(boost::shared_ptr<HotkeyManager> manager);

public slots:
    // A click on another cell ends a recording in progress.
    void CellClicked(int row, int col);
    // Starts recording a key-text cell; ends a recording in progress first.
    void RecordCell(int row, int col);
    void StartRecordSequence();
    // Keeps the recorded text unless only modifiers were pressed or another cell shows it already.
    void FinishRecordSequence();
    // Rebuilds the table from the manager; actions whose id begins with "#" are hidden.
    void Load();
    // Replaces every shown action's key texts in the manager with the row's cells.
    void Save();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowErrorSplash(int row, int col);
    // Null where a host added cells without running Load.
    QTableWidgetItem* RecordedItem() const;

    bool m_recording = false;
    bool m_keyRecorded = false;
    int m_recordRow = 0;
    int m_recordColumn = 0;
    QString m_previousText;
    boost::shared_ptr<HotkeyManager> m_manager;
    QSet<QString> m_usedTexts;
};

} // namespace Gui
} // namespace Ordane

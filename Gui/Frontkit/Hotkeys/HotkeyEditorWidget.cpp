/*
 * Shows the manager's hotkeys in a table, records new ones from key events and writes the cells
 * back on Save. A double click reaches StartRecordSequence through RecordCell, key presses then
 * write into the cell, and a key release or a click on another cell runs FinishRecordSequence,
 * which keeps or reverts the text. The record row and column identify the cell throughout.
 * m_usedTexts holds the texts already taken, so a recording removes its cell's old text and puts
 * the outcome back. Each show reloads the table, so edits have to be saved before the next one.
 */
#include "Gui/Frontkit/Hotkeys/HotkeyEditorWidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QToolTip>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Hotkeys/HotkeyManager.h"
#include "Gui/Frontkit/Hotkeys/HotkeyTexts.h"

namespace Ordane {
namespace Gui {

namespace {

// The portable form does not depend on platform or interface language, so it can be stored and
// compared as plain text.
QString Portable(const QKeySequence& sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

Qt::KeyboardModifiers WithoutKeypad(Qt::KeyboardModifiers modifiers)
{
    // The keypad flag would otherwise appear in the text as "Num+".
    modifiers.setFlag(Qt::KeypadModifier, false);
    return modifiers;
}

// Qt 6 gives no text for a sequence of modifiers alone: the text of modifiers plus a letter, without the letter.
QString ModifiersText(Qt::KeyboardModifiers modifiers)
{
    // Ctrl and Shift give "Ctrl+Shift+A", which is cut to "Ctrl+Shift+"; no modifiers give an
    // empty text.
    return Portable(QKeySequence(QKeyCombination(modifiers, Qt::Key_A))).chopped(1);
}

// The modifier that the key itself is, or none.
Qt::KeyboardModifier ModifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

} // namespace

HotkeyEditorWidget::HotkeyEditorWidget(QWidget* parent) : QTableWidget(parent)
{
    // Connections made by name are resolved at run time, so a misspelt signature would show only
    // there; the result is therefore checked.
    CheckConnection(connect(this, SIGNAL(cellClicked(int, int)), this, SLOT(CellClicked(int, int))),
                    "cellClicked to CellClicked");
    CheckConnection(connect(this, SIGNAL(cellDoubleClicked(int, int)), this, SLOT(RecordCell(int, int))),
                    "cellDoubleClicked to RecordCell");
}

void HotkeyEditorWidget::SetHotkeyManager(boost::shared_ptr<HotkeyManager> manager)
{
    m_manager = std::move(manager);
}

void HotkeyEditorWidget::CellClicked(int row, int col)
{
    // Clicks on the cell being recorded are ignored, so they do not cut its recording short.
    if (m_recording && (row != m_recordRow || col != m_recordColumn))
        FinishRecordSequence();
}

void HotkeyEditorWidget::RecordCell(int row, int col)
{
    // Has to come before the row and column change, or the old cell would be left showing the
    // prompt.
    if (m_recording)
        FinishRecordSequence();
    if (col == 0)
        return;
    m_recordRow = row;
    m_recordColumn = col;
    StartRecordSequence();
}

void HotkeyEditorWidget::StartRecordSequence()
{
    QTableWidgetItem* cell = RecordedItem();
    if (!cell)
        return;
    m_keyRecorded = false;
    m_previousText = cell->text();
    // Frees the cell's own text, so pressing the same keys again is not taken for a clash.
    m_usedTexts.remove(m_previousText);
    cell->setText(tr("Press desired key"));
    m_recording = true;
}

void HotkeyEditorWidget::FinishRecordSequence()
{
    m_recording = false;
    QTableWidgetItem* cell = RecordedItem();
    if (!cell)
        return;
    // Only modifiers, or no key at all: the cell gets its text back, even an empty one.
    QString text = m_keyRecorded ? cell->text() : m_previousText;
    // If the cell held "F5" and the user presses "F6", which another cell has, the tooltip appears
    // and "F5" returns to both the cell and the set.
    if (m_keyRecorded && m_usedTexts.contains(text)) {
        ShowErrorSplash(m_recordRow, m_recordColumn);
        text = m_previousText;
    }
    if (!text.isEmpty())
        m_usedTexts.insert(text);
    cell->setText(text);
    // Delete clears the selected cells, so a cell left selected could lose its new text to the
    // next press.
    cell->setSelected(false);
}

void HotkeyEditorWidget::Load()
{
    // Only rows and items go; the columns and headers set by the host stay. Without a manager the
    // table is left empty.
    clearContents();
    setRowCount(0);
    m_usedTexts.clear();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!m_manager)
        return;
    const Core::Property table = m_manager->GetHotkeys();
    for (std::size_t i = 0; i < table.Count(); ++i) {
        const Core::Property& action = table[i];
        const std::string& actionId = action.GetName();
        if (actionId.empty() || actionId[0] == '#')
            continue;
        // Skipped actions make the row differ from i. The id is kept in the name item, and Save
        // finds its action through it.
        const int row = rowCount();
        insertRow(row);
        auto* name = new QTableWidgetItem(Utf8ToQString(m_manager->GetActionName(actionId)));
        name->setData(Qt::UserRole, QString::fromLatin1(actionId.c_str()));
        // Names cannot be selected, so Delete never clears them.
        name->setFlags(Qt::ItemIsEnabled);
        setItem(row, 0, name);

        // Empty parts are kept because a part's position decides its column: "F5;;F7" fills
        // columns 1 and 3 and leaves 2 empty.
        const QStringList texts = Utf8ToQString(action.GetString()).split(';', Qt::KeepEmptyParts);
        for (int col = 1; col < columnCount(); ++col) {
            QString text;
            if (texts.size() >= col) {
                // Parsing and printing again gives the same spelling a recorded key gets, so the
                // lookup in m_usedTexts can match.
                text = Portable(QKeySequence::fromString(texts[col - 1], QKeySequence::PortableText));
                m_usedTexts.insert(text);
            }
            auto* cell = new QTableWidgetItem(text);
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            setItem(row, col, cell);
        }
    }
}

void HotkeyEditorWidget::Save()
{
    // With no rows there is nothing to write, and the manager's hotkeys stay as they are.
    if (!m_manager || rowCount() == 0)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        const std::string actionId = item(row, 0)->data(Qt::UserRole).toString().toLatin1().toStdString();
        // The old texts go first because AddSequence adds to the action. Empty cells are passed on
        // too, in column order.
        m_manager->ResetAction(actionId);
        for (int col = 1; col < columnCount(); ++col)
            m_manager->AddSequence(actionId, QStringToUtf8(item(row, col)->text()));
    }
}

void HotkeyEditorWidget::keyPressEvent(QKeyEvent* event)
{
    // While recording, keys do not reach the table, so Delete or an arrow key can itself become a
    // hotkey.
    if (m_recording) {
        QTableWidgetItem* cell = RecordedItem();
        const Qt::KeyboardModifiers modifiers = WithoutKeypad(event->modifiers());
        if (!cell) {
            return;
        } else if (const Qt::KeyboardModifier own = ModifierOfKey(event->key())) {
            // Platforms differ on whether a modifier's own press carries it.
            cell->setText(ModifiersText(modifiers | own));
        } else {
            // Marks a real key as pressed; modifiers alone leave this false, and the cell then
            // gets its old text back.
            m_keyRecorded = true;
            cell->setText(KeyTextOfEvent(*event));
        }
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        for (QTableWidgetItem* cell : selectedItems()) {
            // The cleared text becomes available to other cells.
            m_usedTexts.remove(cell->text());
            cell->setText(QString());
        }
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void HotkeyEditorWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (m_recording) {
        // Any release ends the recording, so pressing and releasing Ctrl alone restores the old
        // text.
        FinishRecordSequence();
        return;
    }
    QTableWidget::keyReleaseEvent(event);
}

void HotkeyEditorWidget::showEvent(QShowEvent* event)
{
    Load();
    QTableWidget::showEvent(event);
}

void HotkeyEditorWidget::ShowErrorSplash(int row, int col)
{
    // A cell widget is placed at the cell's corner, which gives its position.
    auto* probe = new QWidget();
    // The table takes ownership of the probe, and removeCellWidget disposes of it.
    setCellWidget(row, col, probe);
    const QPoint corner = probe->pos();
    removeCellWidget(row, col);
    QToolTip::showText(mapToGlobal(corner),
                       tr("Couldn't register the specified hot key. Please select a different one."), this);
}

QTableWidgetItem* HotkeyEditorWidget::RecordedItem() const
{
    return item(m_recordRow, m_recordColumn);
}

} // namespace Gui
} // namespace Ordane

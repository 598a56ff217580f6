#pragma once

// A line edit for texts that may be longer than its width: without keyboard focus it shows the kept text elided
// at the right (the whole text as tooltip while elided); with focus it shows and edits the whole text. An edit
// becomes the kept text when the focus leaves, except for the edit's own popups (its context menu), during which
// the edit goes on, as QLineEdit's editingFinished() has it. GUI thread only.

#include <QLineEdit>
#include <QString>

class QFocusEvent;
class QResizeEvent;

namespace Ordane {
namespace Gui {

class ClippingTextLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ClippingTextLineEdit(QWidget* parent);
    ~ClippingTextLineEdit() override;

    // Keeps the text wrapped in left-to-right marks and shows it, whole while focused (an edit in progress is
    // dropped). Emits nothing.
    void SetOriginalText(const QString& text);
    // The kept text without the marks.
    QString GetOriginalText() const;

signals:
    // An edit became the kept text; carries it without the marks.
    void OriginalTextChanged(QString text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsOwnPopup(const QFocusEvent& event) const;
    void UpdateView();

    QString m_fullText;
    bool m_hasFocus = false;
};

} // namespace Gui
} // namespace Ordane

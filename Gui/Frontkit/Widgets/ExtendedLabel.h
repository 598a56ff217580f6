#pragma once

// A label for texts that may be longer than its width: it keeps the whole text (originalText) and, while clipText
// is on, shows it elided at the right with the whole text as tooltip only while elided. While clickable, a press
// of any mouse button emits clicked(); the press still goes on to QLabel. GUI thread only.

#include <string>

#include <QLabel>
#include <QString>

class QMouseEvent;
class QResizeEvent;

namespace Ordane {
namespace Gui {

class ExtendedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString originalText READ GetOriginalText WRITE SetOriginalText NOTIFY OriginalTextChanged
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool clipText MEMBER m_clipText WRITE SetClipText DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool clickable MEMBER m_clickable WRITE SetClickable NOTIFY ClickableChanged
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // The clickable property's name, for setProperty and for style-sheet selectors.
    static const std::string CLICKABLE;

    explicit ExtendedLabel(QWidget* parent);
    ~ExtendedLabel() override;

    // Keeps the text wrapped in left-to-right marks (again, also when it carries them) and shows it. Emits nothing.
    void SetOriginalText(const QString& text);
    // The kept text without the marks.
    QString GetOriginalText() const;
    // Shows the text again, elided or whole, also when the value is unchanged.
    void SetClipText(bool clip);
    void SetClickable(bool clickable);
    // The kept text fits the label's present width, as it would be shown after a resize to it.
    bool ShowsWhole() const;

signals:
    void clicked();
    void OriginalTextChanged(QString text);
    void ClickableChanged(bool clickable);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateView();
    QString ElidedText() const;

    QString m_fullText;
    bool m_clipText = true;
    bool m_clickable = true;
};

} // namespace Gui
} // namespace Ordane

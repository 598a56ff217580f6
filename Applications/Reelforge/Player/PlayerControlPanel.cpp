#include "Applications/Reelforge/Player/PlayerControlPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMetaType>
#include <QPushButton>
#include <QToolButton>

namespace {

QPushButton* FrameButton(QWidget* panel, const char* objectName, const char* actionId, const char* hotkey)
{
    auto* button = new QPushButton(panel);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("actionId", QString::fromUtf8(actionId));
    button->setProperty("hotkey", QString::fromUtf8(hotkey));
    return button;
}

QToolButton* ViewModeButton(QWidget* panel, const char* objectName)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

} // namespace

PlayerControlPanel::PlayerControlPanel(QWidget* parent)
    : Ordane::Gui::StateWidget(parent)
    , m_inputViewMode(ViewModeButton(this, "inputViewMode"))
    , m_outputViewMode(ViewModeButton(this, "outputViewMode"))
    , m_prevFrame(FrameButton(this, "PrevFrame", "PrevFrame", ""))
    , m_playPause(FrameButton(this, "PlayPause", "PlayPause", "Space"))
    , m_nextFrame(FrameButton(this, "NextFrame", "NextFrame", ""))
    , m_fullscreen(new QToolButton(this))
{
    // Connections by name carry the trim range under this name, also across threads.
    qRegisterMetaType<Ordane::avTime>("Ordane::avTime");

    m_playPause->setProperty("isPlay", true);
    m_fullscreen->setObjectName("Fullscreen");
    m_fullscreen->setFixedSize(29, 25);
    m_fullscreen->setFocusPolicy(Qt::ClickFocus);
    m_fullscreen->setProperty("actionId", QStringLiteral("GoFullscreen"));
    m_fullscreen->setProperty("hotkey", QStringLiteral("Alt+Enter"));
    m_fullscreen->hide();
    m_outputViewMode->setChecked(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 6);
    layout->setSpacing(4);
    layout->addWidget(m_inputViewMode);
    layout->addWidget(m_outputViewMode);
    layout->addStretch(1);
    layout->addWidget(m_prevFrame);
    layout->addWidget(m_playPause);
    layout->addWidget(m_nextFrame);
    layout->addStretch(1);
    layout->addWidget(m_fullscreen);

    connect(m_inputViewMode, &QToolButton::clicked, this, &PlayerControlPanel::onScreenboxModeInputClicked);
    connect(m_outputViewMode, &QToolButton::clicked, this, &PlayerControlPanel::onScreenboxModeOutputClicked);
    Retranslate();
}

PlayerControlPanel::~PlayerControlPanel() = default;

void PlayerControlPanel::SetScreenboxMode(int mode)
{
    const bool input = mode == 0;
    m_inputViewMode->setChecked(input);
    m_inputViewMode->setEnabled(!input);
    m_outputViewMode->setChecked(!input);
    m_outputViewMode->setEnabled(input);
    emit screenboxModeChanged(mode);
}

void PlayerControlPanel::changeTranscodingRange(Ordane::avTime start, Ordane::avTime end)
{
    m_rangeStart = start;
    m_rangeEnd = end;
}

void PlayerControlPanel::switchToOutputMode()
{
    SetScreenboxMode(1);
}

void PlayerControlPanel::clickPlayPause()
{
    m_playPause->click();
}

void PlayerControlPanel::onScreenboxModeInputClicked(bool checked)
{
    if (checked)
        SetScreenboxMode(0);
}

void PlayerControlPanel::onScreenboxModeOutputClicked(bool checked)
{
    if (checked)
        SetScreenboxMode(1);
}

void PlayerControlPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    Ordane::Gui::StateWidget::changeEvent(event);
}

void PlayerControlPanel::Retranslate()
{
    m_inputViewMode->setText(tr("Input"));
    m_inputViewMode->setToolTip(tr("Show original video"));
    m_outputViewMode->setText(tr("Output"));
    m_outputViewMode->setToolTip(tr("Show preview as if converted to preset"));
    m_prevFrame->setToolTip(tr("Previous frame"));
    m_prevFrame->setProperty("name", tr("Previous frame"));
    m_playPause->setToolTip(tr("Play / Pause"));
    m_playPause->setProperty("name", tr("Play/Pause"));
    m_nextFrame->setToolTip(tr("Next frame"));
    m_nextFrame->setProperty("name", tr("Next frame"));
    m_fullscreen->setToolTip(tr("Fullscreen"));
    m_fullscreen->setProperty("name", tr("Go FullScreen"));
}

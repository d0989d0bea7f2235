#include "shell/result_button.h"

#include "guidance/tool_tip.h"
#include "library/tip_lines.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// A verse is one long line; its tip is broken to lines of about the width
// of a search panel (some 450 pixels at the tip's 11 pt), so it stays
// beside the list instead of running off the screen.
constexpr qsizetype kVerseTipColumns = 60;

} // namespace

ResultButton::ResultButton(WorkspaceEntry entry, QWidget* parent)
    : QPushButton(parent), m_entry(std::move(entry))
{
    // The look (transparent, text on the left) is set by object name in the
    // window's style sheet: a sheet of its own per button would be parsed
    // fifty times on every key press.
    setObjectName(QStringLiteral("result_button"));
    // A button reads "&" as a mnemonic marker; doubled, it shows as itself
    // and no Alt shortcut is made from a title.
    QString shown = m_entry.title;
    setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
    // A long title must not widen the list (and with it the panel): it is
    // cut at the button's edge instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A click leaves the keyboard in the search field, so typing goes on
    // there; Tab still reaches the results.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit picked(m_entry); });
}

ResultButton* ResultButton::forSong(const IlahiKaydi& song, QWidget* parent)
{
    auto* button = new ResultButton(song_workspace_entry(song), parent);
    new ToolTip(button, song.lyrics);
    return button;
}

ResultButton* ResultButton::forVerse(const AyetKaydi& verse, QWidget* parent)
{
    auto* button = new ResultButton(
        make_workspace_entry(EntryKind::Verse, reference_label(verse), verse.metin), parent);
    new ToolTip(button, break_long_lines(verse.metin, kVerseTipColumns));
    return button;
}

void ResultButton::showHymnNumber(const QString& number)
{
    QString shown = number + QStringLiteral(". ") + m_entry.title;
    setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void ResultButton::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain) {
            click();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->ignore();
        return;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

void ResultButton::setDistinction(const QString& distinction)
{
    m_distinction = distinction;
    setAccessibleDescription(distinction);
    update();
}

void ResultButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (m_distinction.isEmpty())
        return;
    // After the title, in the dimmed colour of hints, cut at the edge.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFontMetrics metrics = fontMetrics();
    // The text shown: the title, with its hymn number before it.
    const QString shown = text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    const int left = contents.left() + metrics.horizontalAdvance(shown) +
                     metrics.horizontalAdvance(QStringLiteral("   "));
    const int room = contents.right() - left;
    if (room < metrics.averageCharWidth() * 3)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(QRect(left, contents.top(), room, contents.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(m_distinction, Qt::ElideRight, room));
}

#include "workspace/calisma_ogesi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

CalismaOgesi::CalismaOgesi(WorkspaceEntry entry, QWidget* parent)
    : QFrame(parent), m_entry(std::move(entry)), m_label(new QLabel(m_entry.label, this)),
      m_btn_remove(new QPushButton(QStringLiteral("X"), this))
{
    setObjectName(QStringLiteral("calisma_ogesi"));
    setFocusPolicy(Qt::StrongFocus);

    m_label->setObjectName(QStringLiteral("lbl_etiket"));
    // Titles are shown as written, never as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A label wider than the list is clipped by the view, so the remove
    // button always stays in reach.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_btn_remove->setObjectName(QStringLiteral("btn_sil"));
    m_btn_remove->setFixedWidth(30);
    m_btn_remove->setAutoDefault(false);
    // The row takes the keys (Delete removes it); a click on "X" leaves the
    // focus where it was.
    m_btn_remove->setFocusPolicy(Qt::NoFocus);
    connect(m_btn_remove, &QPushButton::clicked, this, [this] { emit removeRequested(this); });

    // Label: 10 left and right, 5 above and below; button: 5 around.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 5, 5, 5);
    layout->setSpacing(15);
    layout->addWidget(m_label, 1);
    if (m_entry.edited) {
        m_mark = new QLabel(QStringLiteral("\u270E"), this);
        m_mark->setObjectName(QStringLiteral("lbl_duzenlendi"));
        layout->addWidget(m_mark);
    }
    layout->addWidget(m_btn_remove);
}

void CalismaOgesi::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && modifiers == Qt::NoModifier) {
        emit removeRequested(this);
    } else if ((key == Qt::Key_Up || key == Qt::Key_Down) && modifiers == Qt::AltModifier) {
        emit moveRequested(this, key == Qt::Key_Up ? -1 : 1);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        emit editRequested(this);
    } else {
        // Plain Up and Down go on to the list, which moves the focus.
        QFrame::keyPressEvent(event);
    }
}

void CalismaOgesi::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit editRequested(this);
        return;
    }
    QFrame::mouseDoubleClickEvent(event);
}

void CalismaOgesi::setRemoveButtonTexts(const QString& name, const QString& description)
{
    m_btn_remove->setAccessibleName(name);
    m_btn_remove->setAccessibleDescription(description);
}

void CalismaOgesi::setEditedMarkTexts(const QString& name, const QString& description)
{
    if (!m_mark)
        return;
    m_mark->setAccessibleName(name);
    m_mark->setAccessibleDescription(description);
}

void CalismaOgesi::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    // Inside the row's own margins, so neither the label nor "X" covers it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x5d, 0xad, 0xf0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
}

void CalismaOgesi::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void CalismaOgesi::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

/*
 * Builds the right panel: a header row, the list below it and the prepare button at the bottom.
 * The constructor makes the widgets with the panel or its header as parent, so Qt deletes them
 * along with it. The two helpers append to the header row they are given, so the order of their
 * calls is the order on screen.
 */
#include "shell/workspace_panel.h"

#include "shell/toggle_switch.h"
#include "shell/workspace_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A small slide with a play mark, drawn here so that no font or image file
// is needed.
QIcon previewIcon()
{
    QPixmap pixmap(36, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the 2.5 pen lies outside the outline, so the inset of 2 keeps the frame clear of the
    // pixmap's edge.
    painter.setPen(QPen(QColor(0xdc, 0xe4, 0xee), 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2, 2, 32, 20), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xdc, 0xe4, 0xee));
    painter.drawPolygon(QPolygonF({QPointF(14, 7), QPointF(24, 12), QPointF(14, 17)}));
    painter.end();
    // At a ratio of 2 the 36 by 24 pixels count as 18 by 12, the icon size set on the button. Set
    // before painting, the ratio would scale the drawing coordinates too.
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

} // namespace

// Members are initialised in the order the class declares them, so m_header must stay declared
// before the widgets that take it as parent.
WorkspacePanel::WorkspacePanel(const QString& heading, const QString& prepareText, QWidget* parent)
    : QFrame(parent), m_header(new QFrame(this)), m_heading(new QLabel(heading, m_header)),
      m_switch(new ToggleSwitch(QStringLiteral("EN"), m_header)),
      m_help(new QPushButton(QStringLiteral("?"), m_header)), m_list(new WorkspaceList(this)),
      m_prepare(new QPushButton(prepareText, this)), m_preview(new QPushButton(m_header))
{
    setObjectName(QStringLiteral("sag_panel"));
    m_header->setObjectName(QStringLiteral("sag_ust_frame"));
    m_heading->setObjectName(QStringLiteral("lbl_calisma"));
    m_switch->setObjectName(QStringLiteral("lang_switch"));
    m_switch->setMinimumWidth(40);
    m_help->setObjectName(QStringLiteral("btn_help"));
    m_help->setFixedWidth(30);
    // In a dialog, Qt lets Enter press an auto-default button; this turns that off.
    m_help->setAutoDefault(false);
    m_list->setObjectName(QStringLiteral("liste_calisma"));
    m_prepare->setObjectName(QStringLiteral("btn_hazirla"));
    m_prepare->setFixedHeight(50);
    m_prepare->setAutoDefault(false);

    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    // Gaps come from the 5-pixel spacers instead, one after each small button.
    row->setSpacing(0);
    row->addWidget(m_heading);
    row->addStretch(1);
    addServiceButtons(row);
    addPreviewButton(row);
    row->addWidget(m_help);
    row->addSpacing(5);
    row->addWidget(m_switch);

    // Everything 10 on every side; neighbouring spaces add up.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(20);
    layout->addWidget(m_header);
    // The stretch of 1 gives the list all spare height.
    layout->addWidget(m_list, 1);
    layout->addWidget(m_prepare);
}

void WorkspacePanel::addPreviewButton(QHBoxLayout* row)
{
    m_preview->setObjectName(QStringLiteral("btn_onizleme"));
    m_preview->setIcon(previewIcon());
    m_preview->setIconSize(QSize(18, 12));
    m_preview->setFixedWidth(30);
    m_preview->setAutoDefault(false);
    row->addWidget(m_preview);
    row->addSpacing(5);
}
// --- Service file buttons ---------------------------------------------------
// Two small buttons in the look of "?", each 5 pixels from the next. Their
// hover tips and actions are the window's.
void WorkspacePanel::addServiceButtons(QHBoxLayout* row)
{
    // The button has the header as parent from the start; the row only places it.
    const auto make = [this, row](const char* name, QStyle::StandardPixmap icon) {
        auto* button = new QPushButton(m_header);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setFixedWidth(30);
        button->setAutoDefault(false);
        row->addWidget(button);
        row->addSpacing(5);
        return button;
    };
    m_save = make("btn_servis_kaydet", QStyle::SP_DialogSaveButton);
    m_open = make("btn_servis_ac", QStyle::SP_DialogOpenButton);
}
// --- end of service file buttons -------------------------------------------

/*
 * Plans the deck from the workspace entries and shows it as a grid of small pictures beside one
 * large slide. A replan puts the new plan into m_images, which the grid and the large view share,
 * then gives the grid its captions; the grid answers with selectedChanged, and showSelected()
 * refreshes the large side. Workspace and option changes reach replan() through one queued call,
 * while new texts leave the plan alone.
 */
#include "preview/preview_window.h"

#include "preview/slide_grid.h"
#include "preview/slide_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

PreviewWindow::PreviewWindow(EntrySource entries, QString dataDir, const TextMap& texts,
                             QWidget* parent, const DeckOptions& options)
    : QWidget(parent, Qt::Window), m_entries(std::move(entries)), m_dataDir(std::move(dataDir)),
      m_options(options), m_texts(texts), m_count(new QLabel(this)),
      m_grid(new SlideGrid(m_images, this)), m_view(new SlideView(m_images, this)),
      m_viewCaption(new QLabel(this))
{
    setObjectName(QStringLiteral("onizleme_penceresi"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 640);
    m_count->setObjectName(QStringLiteral("lbl_onizleme_sayi"));

    m_viewCaption->setObjectName(QStringLiteral("lbl_onizleme_slayt"));
    m_viewCaption->setAlignment(Qt::AlignCenter);
    auto* large = new QWidget(this);
    auto* largeLayout = new QVBoxLayout(large);
    largeLayout->setContentsMargins(0, 0, 0, 0);
    largeLayout->addWidget(m_view, 1);
    largeLayout->addWidget(m_viewCaption);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_grid);
    splitter->addWidget(large);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({500, 600});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_count);
    layout->addWidget(splitter, 1);

    // Connected before the first replan(), because setCaptions() emits the selection from inside
    // it and the large view would otherwise miss it.
    connect(m_grid, &SlideGrid::selectedChanged, this, &PreviewWindow::showSelected);
    replan();
    m_grid->setFocus();
}

void PreviewWindow::setTexts(const TextMap& texts)
{
    m_texts = texts;
    updateTexts();
    // The closing slide's caption is a text of the interface.
    m_grid->setCaptions(captions());
}

void PreviewWindow::updateTexts()
{
    setWindowTitle(m_texts.value(QStringLiteral("onizleme_baslik")));
    m_count->setText(
        m_texts.value(QStringLiteral("onizleme_sayi")).arg(QString::number(slideCount())));
}

void PreviewWindow::setOptions(const DeckOptions& options)
{
    m_options = options;
    workspaceChanged();
}

void PreviewWindow::workspaceChanged()
{
    // Several changes in one go (many rows removed) are planned once.
    if (m_replanPending)
        return;
    m_replanPending = true;
    // With this as context, the call is dropped if the window is destroyed first. The flag is
    // cleared before replan(), so a change arriving during planning queues another pass.
    QTimer::singleShot(0, this, [this] {
        m_replanPending = false;
        replan();
    });
}

void PreviewWindow::replan()
{
    // The plan goes in first: the captions, the count and the grid's scroll range are read from
    // it.
    m_images.setPlan(plan_deck(m_entries(), m_dataDir, m_options));
    m_grid->setCaptions(captions());
    updateTexts();
}

void PreviewWindow::showSelected(int index)
{
    // Index 2 of 12 slides reads "3 / 12". The caption is inserted last, so a "%1" inside a title
    // is not taken for a placeholder.
    m_view->showSlide(index);
    m_viewCaption->setText(
        QStringLiteral("%1 / %2   %3").arg(index + 1).arg(slideCount()).arg(captionOf(index)));
}

QString PreviewWindow::captionOf(int index) const
{
    // With 5 content slides, indexes 0 to 4 give their footer folded to one line, and index 5
    // gives the closing text.
    if (index >= 0 && index < int(plan().contentSlides.size()))
        return plan().contentSlides[std::size_t(index)].footer.text.simplified();
    return m_texts.value(QStringLiteral("onizleme_kapanis"));
}

QStringList PreviewWindow::captions() const
{
    QStringList list;
    list.reserve(slideCount());
    for (int i = 0; i < slideCount(); ++i)
        list << captionOf(i);
    return list;
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "shell/workspace_list.h"

#include "shell/calisma_ogesi.h"

WorkspaceList::WorkspaceList(QWidget* parent) : ScrollList(3, 2, parent) {}

CalismaOgesi* WorkspaceList::append(const QString& n, const QString& b, const QString& m)
{
    auto* entry = new CalismaOgesi(n, b, m);
    connect(entry, &CalismaOgesi::removeRequested, this,
            [this](CalismaOgesi* self) { removeRow(self); });
    appendRow(entry);
    // Views that follow the workspace hear of the add and, once the row is
    // out, of its removal.
    connect(entry, &CalismaOgesi::removeRequested, this, &WorkspaceList::changed);
    emit changed();
    return entry;
}

QList<CalismaOgesi*> WorkspaceList::entries() const
{
    QList<CalismaOgesi*> list;
    for (QWidget* row : rows()) {
        if (auto* entry = qobject_cast<CalismaOgesi*>(row))
            list << entry;
    }
    return list;
}

std::vector<std::pair<QString, QString>> WorkspaceList::titles_and_texts() const
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const CalismaOgesi* entry : entries())
        pairs.emplace_back(entry->orijinal_baslik(), entry->orijinal_metin());
    return pairs;
}

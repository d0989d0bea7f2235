#pragma once

#include "shell/scroll_list.h"

#include <QString>

#include <utility>
#include <vector>

class CalismaOgesi;

// The running order of the service: workspace entries from top to bottom in
// the order of adding. No limit; the list scrolls.
class WorkspaceList final : public ScrollList {
    Q_OBJECT

public:
    explicit WorkspaceList(QWidget* parent = nullptr);

    CalismaOgesi* append(const QString& n, const QString& b, const QString& m);
    QList<CalismaOgesi*> entries() const;
    // (orijinal_baslik, orijinal_metin) of each entry, top to bottom.
    std::vector<std::pair<QString, QString>> titles_and_texts() const;

signals:
    // The entries or their order changed: emitted after every add and
    // remove, for views that follow the workspace (the slide preview).
    void changed();
};

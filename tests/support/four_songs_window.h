#pragma once

// The window of the tests of the workspace list, the search keys, the
// service files and crash recovery: its harness and the helpers that find
// its parts and press its keys.
#include "app/lang_data.h"
#include "search/result_button.h"
#include "support/window_harness.h"
#include "support/workspace_values.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

#include <vector>

using Entries = std::vector<WorkspaceEntry>;
Q_DECLARE_METATYPE(Entries)

// The window harness over four songs (Amin, Büyüksün, Işık Sensin,
// Övgüler) and three verses (Yuhanna 3:16-18); HOME is its home folder while
// it stands.
class FourSongsHarness : public WindowHarness {
public:
    FourSongsHarness() : m_oldHome(qgetenv("HOME"))
    {
        const QList<std::pair<QString, QString>> songs{
            {QStringLiteral("Amin"), QStringLiteral("amin amin")},
            {QStringLiteral("Büyüksün"), QStringLiteral("Rab büyüksün")},
            {QStringLiteral("Işık Sensin"), QStringLiteral("Karanlıkta ışık")},
            {QStringLiteral("Övgüler"), QStringLiteral("Rab'be övgü")}};
        int n = 0;
        for (const auto& [title, lyrics] : songs)
            addSong(QStringLiteral("%1.xml").arg(n++), title, lyrics);
        QJsonArray verses;
        for (int v = 1; v <= 3; ++v)
            verses.append(QJsonObject{{"kitap", "Yuhanna"},
                                      {"bolum", 3},
                                      {"ayet", 15 + v},
                                      {"metin", QStringLiteral("Ayet %1").arg(v)}});
        writeVerses(verses);
        qputenv("HOME", home().toUtf8());
    }
    ~FourSongsHarness() override { qputenv("HOME", m_oldHome); }

private:
    QByteArray m_oldHome;
};

inline WorkspaceList* workspaceList(const SunumUygulamasi& w)
{
    return w.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"));
}

inline QList<CalismaOgesi*> rows(const SunumUygulamasi& w)
{
    return workspaceList(w)->entries();
}

inline QStringList titles(const SunumUygulamasi& w)
{
    QStringList list;
    for (const auto& [title, text] : titlesAndTexts(w.workspace()))
        list << title;
    return list;
}

inline void fill(SunumUygulamasi& w, const QStringList& names)
{
    for (const QString& name : names)
        w.calisma_alanina_ekle(song_label_prefix() + name, name, name.toLower());
}

inline QList<ResultButton*> results(const SunumUygulamasi& w, const char* list)
{
    QList<ResultButton*> buttons;
    for (QWidget* row : w.findChild<ScrollList*>(QString::fromLatin1(list))->rows())
        buttons << qobject_cast<ResultButton*>(row);
    return buttons;
}

inline QLineEdit* field(const SunumUygulamasi& w, const char* name)
{
    return w.findChild<QLineEdit*>(QString::fromLatin1(name));
}

inline QPoint in(const SunumUygulamasi& w, const QWidget* widget, QPoint local)
{
    return widget->mapTo(&w, local);
}

// A key through the window system, delivered to the focus widget as a real
// key would be (shortcuts included).
inline void key(SunumUygulamasi& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w.windowHandle(), k, m);
}

// A focus holder by what it shows: the search panels rebuild their result
// buttons on every key release, so the same result is a new widget.
inline QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("<none>");
    if (const auto* result = qobject_cast<const ResultButton*>(w))
        return QStringLiteral("result ") + result->title();
    if (const auto* row = qobject_cast<const CalismaOgesi*>(w))
        return QStringLiteral("row ") + row->orijinal_baslik();
    return w->objectName();
}

inline QString lang(const QString& key, const QString& language = QStringLiteral("tr"))
{
    const QString first = make_lang_data().value(language).value(key);
    return first.isEmpty() ? make_lang_data().value(language).value(key) : first;
}

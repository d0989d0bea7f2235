/*
 * Runs a Qt Test class that declares no test slots.
 */
#include <QTest>
class TestSongImport final : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestSongImport)
#include "tst_song_import.moc"

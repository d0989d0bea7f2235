/*
 * Runs argument lists through the parser against a small fixed syntax table and compares either
 * the error key or a flattened form of the parsed line. Data rows carry the cases, and one test
 * body checks them all, so a new case usually needs only a new row. A second pair of slots checks
 * that message keys and arguments render as English or Turkish text, and how a locale name selects
 * the language.
 */
#include "import/import_command_line.h"

#include <QTest>

// The command line of korivel-import: what it takes, and each way of
// getting it wrong.
class TestImportCommandLine final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the slot ending in _data runs first and fills the table, then
    // its partner runs once per row.
    void parse_data();
    void parse();
    void messagesRender_data();
    void messagesRender();
};

namespace {

// The table is static so that the span built from it in parse() points at storage that outlives
// the call. The last two numbers of an entry bound the operand count: bible needs at least one and
// -1 sets no upper limit, while sword-modules accepts none.
const QList<ImportCommandSyntax>& syntaxes()
{
    static const QList<ImportCommandSyntax> table{
        {QStringLiteral("bible"),
         {{QStringLiteral("--names"), true, {"tr", "en", "source"}},
          {QStringLiteral("--data"), true, {}},
          {QStringLiteral("--dry-run"), false, {}}},
         1,
         -1},
        {QStringLiteral("sword-modules"), {}, 0, 0},
    };
    return table;
}

} // namespace

void TestImportCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");    // key; empty when parsed
    QTest::addColumn<QString>("summary");  // command|names|data|dry|operands|help

    QTest::newRow("full") << QStringList{"bible", "--names", "tr", "--data=/d", "--dry-run", "a.xml"}
                          << "" << "bible|tr|/d|1|a.xml|0";
    // The bare -- is consumed and does not become an operand; --odd after it is kept as one
    // instead of being rejected as an unknown option.
    QTest::newRow("two sources, -- ends options")
        << QStringList{"bible", "a", "--", "--odd"} << "" << "bible|||0|a,--odd|0";
    QTest::newRow("help alone") << QStringList{"--help"} << "" << "|||0||1";
    // Help lifts the minimum of one source, so this parses with no operands.
    QTest::newRow("help of a command") << QStringList{"bible", "--help"} << "" << "bible|||0||1";
    QTest::newRow("list") << QStringList{"sword-modules"} << "" << "sword-modules|||0||0";
    QTest::newRow("nothing") << QStringList{} << "ice_aktar_komut_eksik" << "";
    QTest::newRow("unknown command") << QStringList{"psalms"} << "ice_aktar_bilinmeyen_komut" << "";
    QTest::newRow("unknown option") << QStringList{"bible", "--fast", "a"}
                                    << "ice_aktar_bilinmeyen_secenek" << "";
    // The value is matched without regard to case but stored in the table's spelling, so TR comes
    // back as tr.
    QTest::newRow("names in any case") << QStringList{"bible", "--names", "TR", "a"} << ""
                                       << "bible|tr||0|a|0";
    QTest::newRow("names in any case, joined") << QStringList{"bible", "--names=Source", "a"} << ""
                                               << "bible|source||0|a|0";
    QTest::newRow("bad names") << QStringList{"bible", "--names", "de", "a"}
                               << "ice_aktar_gecersiz_deger" << "";
    QTest::newRow("names without value") << QStringList{"bible", "a", "--names"}
                                         << "ice_aktar_deger_eksik" << "";
    // An explicit empty value gives the same error as a value that is absent.
    QTest::newRow("empty data") << QStringList{"bible", "--data=", "a"} << "ice_aktar_deger_eksik"
                                << "";
    QTest::newRow("twice") << QStringList{"bible", "--dry-run", "--dry-run", "a"}
                           << "ice_aktar_secenek_iki_kez" << "";
    QTest::newRow("no source") << QStringList{"bible", "--dry-run"} << "ice_aktar_kaynak_eksik"
                               << "";
    QTest::newRow("list takes nothing") << QStringList{"sword-modules", "x"}
                                        << "ice_aktar_fazla_arguman" << "";
    QTest::newRow("flag with value") << QStringList{"bible", "--dry-run=yes", "a"}
                                     << "ice_aktar_bilinmeyen_secenek" << "";
}

void TestImportCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, summary);
    const ImportCommandLineResult result = parse_import_command_line(
        arguments, std::span<const ImportCommandSyntax>(syntaxes().data(), std::size_t(syntaxes().size())));
    QCOMPARE(result.error.key, error);
    // A parsed line must be present exactly when the error key is empty, so a failing row ends
    // below and its summary is never compared.
    QCOMPARE(result.line.has_value(), error.isEmpty());
    if (!result.line)
        return;
    const ImportCommandLine& line = *result.line;
    // Absent options yield empty strings and booleans become 0 or 1, so bible with --names TR and
    // operand a flattens to bible|tr||0|a|0.
    QCOMPARE(QStringList({line.command, line.values.value("--names"), line.values.value("--data"),
                          QString::number(line.flags.contains("--dry-run")),
                          line.operands.join(','), QString::number(line.help)})
                 .join('|'),
             summary);
}

void TestImportCommandLine::messagesRender_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << "en" << "books: 3, chapters: 4, verses: 98";
    QTest::newRow("tr") << "tr" << "3 kitap, 4 bölüm, 98 ayet";
}

void TestImportCommandLine::messagesRender()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const ImportMessage counts{QStringLiteral("ice_aktar_sayilar"), {"3", "4", "98"}};
    QCOMPARE(render_message(counts, import_texts(language)), expected);
    // Neither check depends on the row; a German locale falls back to English.
    QCOMPARE(import_language_for_locale_name(QStringLiteral("tr_TR")), QStringLiteral("tr"));
    QCOMPARE(import_language_for_locale_name(QStringLiteral("de_DE")), QStringLiteral("en"));
    // An argument holding a placeholder is not expanded again.
    QCOMPARE(render_message({QStringLiteral("ice_aktar_sayilar"), {"%2", "x", "y"}},
                            import_texts(QStringLiteral("en"))),
             QStringLiteral("books: %2, chapters: x, verses: y"));
}

QTEST_GUILESS_MAIN(TestImportCommandLine)
#include "tst_import_command_line.moc"

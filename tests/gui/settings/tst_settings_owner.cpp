#include "support/test_files.h"
#include "support/window_harness.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

// settings.json through the real window: the guide's flag and the church's
// members are one value, read once at the start and written through one
// owner.
class TestSettingsOwner final : public QObject {
    Q_OBJECT

private slots:
    void guideAndSettingsWriteOneValue();
};

void TestSettingsOwner::guideAndSettingsWriteOneValue()
{
    WindowHarness harness(WindowHarness::Data::Folder,
                          R"({"show_tutorial": true, "start_language": "last_used"})");
    auto w = harness.makeWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    // The guide the start opens, its box ticked and closed by OK.
    QWidget* guide = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((guide = w->findChild<QWidget*>(QStringLiteral("TutorialWindow"))),
                             30000);
    const QPointer<QWidget> guard(guide);
    guide->findChild<QCheckBox*>(QStringLiteral("checkbox"))->setChecked(true);
    QTest::mouseClick(guide->findChild<QAbstractButton*>(QStringLiteral("btn_ok")), Qt::LeftButton);
    QTRY_VERIFY(!guard);
    QCOMPARE(harness.settings().value(QStringLiteral("show_tutorial")).toBool(), false);

    // Written beside the run by someone else: the run's own value replaces it.
    QVERIFY(writeAll(harness.settingsFile(), R"({"show_tutorial": true, "elsewhere": 1})"));
    // The switch stores the last language, with the guide's flag as the run holds it.
    QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                      Qt::LeftButton);
    QCOMPARE(readAll(harness.settingsFile()),
             QByteArray(R"({"show_tutorial": false, "start_language": "last_used", )"
                        R"("last_language": "en"})"));
}

QTEST_MAIN(TestSettingsOwner)
#include "tst_settings_owner.moc"

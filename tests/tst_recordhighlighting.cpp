/*
 * Checks how the text of a post or comment record becomes an attributed string with its hashtag in
 * a theme colour. Each row inserts records into a freshly reset store, sets a theme number and a
 * text, and compares the plain text and the colour at one position. A comment takes its colour
 * from the post it belongs to, and the facebook colour when it has none.
 */
#include "Model/Comment.h"
#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Themes/RecordHighlighting.h"
#include "Themes/ZBTheme.h"

#include "TestEnvironment.h"

#include <QtTest>

namespace {

// A null string in a data row stands for a record without text. An empty string that is not null
// would still count as a text.
std::optional<QString> optionalText(const QString& text)
{
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

class RecordHighlightingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The environment comes first so that the store asked for after the reset is opened inside
        // it.
        m_environment = std::make_unique<TestEnvironment>();
        ZBCoreData::resetForTesting();
        m_context = ZBCoreData::shared().managedObjectContext();
    }

    void cleanup()
    {
        m_context = nullptr;
        // Undone in reverse: the store goes while its environment still exists, and the borrowed
        // pointer is cleared before the store it came from.
        ZBCoreData::resetForTesting();
        m_environment.reset();
    }

    void postInItsTheme_data()
    {
        QTest::addColumn<int>("themeId");
        QTest::addColumn<QString>("post");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("twitter") << int(ZBTheme::twitter) << "so #fun" << "so #fun" << QColor(70, 146, 218);
        QTest::newRow("tikTok turns white") << int(ZBTheme::tikTok) << "so #fun" << "so #fun" << QColor(Qt::white);
        // An invalid colour marks a row where no highlighted run is expected at all.
        QTest::newRow("no post text") << int(ZBTheme::pinterest) << QString() << "No text" << QColor();
        // A number that matches no theme must fall back to the colour that the comment test below
        // calls facebook's, not fail.
        QTest::newRow("damaged theme number") << 9 << "so #fun" << "so #fun" << QColor(48, 97, 200);
    }

    void postInItsTheme()
    {
        QFETCH(int, themeId);
        QFETCH(QString, post);
        QFETCH(QString, expectedText);
        QFETCH(QColor, colour);
        const FakePtr fake = Fake::insert(m_context);
        QVERIFY(fake);
        fake->setThemeId(qint16(themeId));
        fake->setPost(optionalText(post));
        const platform::AttributedString result = highlightedPost(*fake);
        QCOMPARE(result.text(), expectedText);
        if (colour.isValid())
            QCOMPARE(result.colourAt(4, Qt::black), colour);
        else
            QVERIFY(result.runs().isEmpty());
    }

    void commentInTheThemeOfItsPost_data()
    {
        QTest::addColumn<bool>("onPost");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("comment of a dribbble post") << true << "so #fun" << "so #fun" << QColor(216, 88, 136);
        QTest::newRow("reply: no post, facebook colour") << false << "so #fun" << "so #fun" << QColor(48, 97, 200);
        QTest::newRow("no text") << true << QString() << "No text" << QColor();
    }

    void commentInTheThemeOfItsPost()
    {
        QFETCH(bool, onPost);
        QFETCH(QString, text);
        QFETCH(QString, expectedText);
        QFETCH(QColor, colour);
        const FakePtr fake = Fake::insert(m_context);
        // Set even when the comment is not attached, so the reply row also shows that a post
        // merely present in the store lends it no colour.
        fake->setThemeId(ZBTheme::dribbble);
        const CommentPtr comment = Comment::insert(m_context);
        QVERIFY(comment);
        if (onPost)
            comment->setFake(fake);
        comment->setText(optionalText(text));
        const platform::AttributedString result = highlightedText(*comment);
        QCOMPARE(result.text(), expectedText);
        if (colour.isValid())
            QCOMPARE(result.colourAt(4, Qt::black), colour);
        else
            QVERIFY(result.runs().isEmpty());
    }

private:
    std::unique_ptr<TestEnvironment> m_environment;
    // Not owned: it belongs to the shared store and is valid only between init() and cleanup().
    platform::store::ManagedObjectContext* m_context = nullptr;
};

QTEST_MAIN(RecordHighlightingTest)
#include "tst_recordhighlighting.moc"

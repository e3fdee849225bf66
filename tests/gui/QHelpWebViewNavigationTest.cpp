#include "QHelpWebViewFixture.h"
#include "support/MessageSpy.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

// What pages of the help may do by themselves, and links that lead to odd places. Nothing leaves this machine
// but what the user clicks on.

using namespace help_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A web server on this machine that says nothing and knows whether anybody came.
class QHelpWebViewNavigation : public WebViewFixture
{
protected:
    QHelpWebViewNavigation() { EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost)); }

    /// @p text with the server's address for "WEB".
    QString with_address(QString text) const
    {
        return text.replace("WEB", QString("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

    /// Opens a page that holds @p body and waits until all that it does at once or soon is over: what it asks
    /// for is begun in the order in which it was asked for.
    void open_busy_page(const QString& body)
    {
        open_page(with_address("the index " + body));
        main_frame().evaluateJavaScript("setTimeout(function() { document.title = 'over'; }, 100)");
        EXPECT_TRUE(support::wait_until([this] { return view->title() == "over"; }));
    }

    void expect_silence()
    {
        QCoreApplication::processEvents();
        EXPECT_FALSE(m_server.hasPendingConnections());
        EXPECT_THAT(opened.take_texts(), IsEmpty());
        EXPECT_EQ(url("index.html"), view->url());
        EXPECT_TRUE(text().contains("the index")) << text().toStdString();
        EXPECT_TRUE(boxes().empty());
    }

private:
    QTcpServer m_server;
};

struct Attempt
{
    const char* name;
    const char* body;
};

std::ostream& operator<<(std::ostream& stream, const Attempt& attempt)
{
    return stream << attempt.name;
}

class QHelpWebViewAttempt : public QHelpWebViewNavigation, public testing::WithParamInterface<Attempt>
{ };

} // namespace

TEST_P(QHelpWebViewAttempt, ReachesNobody)
{
    open_busy_page(GetParam().body);
    expect_silence();
}

INSTANTIATE_TEST_SUITE_P(QHelpWebView, QHelpWebViewAttempt,
    testing::Values(Attempt{"Refresh", "<meta http-equiv='refresh' content='0;url=WEB/'>"},
        Attempt{"Location", "<script>window.location = 'WEB/';</script>"},
        Attempt{"LocationOfALoadedPage",
            "<script>setTimeout(function() { location.replace('WEB/?all'); }, 1);</script>"},
        Attempt{"Frame", "<iframe src='WEB/frame.html'></iframe>"},
        Attempt{"ScriptedFrame",
            "<iframe name='topic'></iframe><script>frames['topic'].location = 'WEB/';</script>"},
        Attempt{"Window", "<script>window.open('WEB/');</script>"},
        Attempt{"Form", "<form id='f' action='WEB/' method='post'></form><script>f.submit();</script>"},
        Attempt{"Picture", "<img src='WEB/picture.png'>"},
        Attempt{"Script", "<script src='WEB/script.js'></script>"},
        Attempt{"Style", "<link rel='stylesheet' href='WEB/style.css'>"},
        Attempt{"Font",
            "<style>@font-face { font-family: f; src: url(WEB/f.ttf); } body { font-family: f; }"
            "</style>"},
        Attempt{"Object", "<object data='WEB/object.html'></object><embed src='WEB/embedded.svg'>"},
        Attempt{"Request", "<script>var r = new XMLHttpRequest(); r.open('GET', 'WEB/'); r.send();</script>"},
        Attempt{"Data",
            "<script>window.location = 'data:text/html,<script>location=\"WEB/\"<\\/script>';</script>"},
        Attempt{"OtherScheme", "<script>window.location = 'mailto:somebody@help.example';</script>"}),
    [](const testing::TestParamInfo<Attempt>& attempt) { return std::string(attempt.param.name); });

// Pages of this machine

TEST_F(QHelpWebViewNavigation, PagesMayLeadToOthersOfThisMachine)
{
    write("other.html", "the other page");
    open_page("<meta http-equiv='refresh' content='0;url=other.html'>the index");
    expect_text("the other page");
    EXPECT_EQ(url("other.html"), view->url());
}

TEST_F(QHelpWebViewNavigation, FramesOfThisMachineAndPicturesInThePageAreShown)
{
    write("topic.html", "the topic");
    open_busy_page(
        "<iframe name='topic' src='topic.html'></iframe><img id='picture' src='data:image/gif;base64,"
        "R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7'>");
    EXPECT_EQ("the topic", frame("topic")->toPlainText());
    EXPECT_EQ(1, main_frame().evaluateJavaScript("document.getElementById('picture').naturalWidth").toInt());
    expect_silence();
}

TEST_F(QHelpWebViewNavigation, CompiledInPagesAreShown)
{
    open_page("the index");
    view->load(QUrl("qrc:/tarqa/Resources/about.htm"));
    EXPECT_TRUE(support::wait_until([this] { return view->url().scheme() == "qrc" && !text().isEmpty(); }));
}

TEST_F(QHelpWebViewNavigation, ScriptsRunAndDoNotWriteFiles)
{
    const QString file = write("notes.txt", "the notes");
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();
    open_busy_page("<p id='p'></p><script>document.getElementById('p').innerHTML = 'a script ran';"
                   "var r = new XMLHttpRequest(); r.open('PUT', 'notes.txt'); r.send('something else');"
                   "</script>");
    EXPECT_TRUE(text().contains("a script ran"));
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(content, after.readAll());
    expect_silence();
}

// Links to odd places

TEST_F(QHelpWebViewNavigation, EncodedWayOutOfTheFolderIsALinkAsAnyOther)
{
    write("part/index.html",
        "the part <a id='link' href='%2e%2e/other.html'>link</a>"
        "<a id='file' href='..%2fmanual.pdf'>file</a>");
    write("other.html", "the other page");
    open(path("part/index.html"));
    click("file");
    EXPECT_EQ(1u, opened.take().size());
    click("link");
    expect_text("the other page");
    EXPECT_EQ(path("other.html"), QFileInfo(view->url().toLocalFile()).canonicalFilePath());
    EXPECT_THAT(opened.take_texts(), IsEmpty());
}

TEST_F(QHelpWebViewNavigation, PageOfAnotherMachineIsNotOpenedOutside)
{
    open_page("the index <a id='link' href='file://server.example/share/page.html'>link</a>");
    click("link");
    EXPECT_THAT(opened.take_texts(), IsEmpty());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(QHelpWebViewNavigation, NameInAWebAddressIsHandedOnAndNotShown)
{
    open_page("the index <a id='link' href='http://user:secret@help.example/'>link</a>");
    click("link");
    EXPECT_THAT(opened.take(), ElementsAre(QUrl("http://user:secret@help.example/")));
}

TEST_F(QHelpWebViewNavigation, LinkThatRunsAScriptLeadsNowhereElse)
{
    open_busy_page("<a id='link' href='javascript:location=\"WEB/\"'>link</a>");
    click("link");
    expect_silence();
}

class QHelpWebViewRefusedScheme : public QHelpWebViewNavigation,
                                  public testing::WithParamInterface<const char*>
{ };

INSTANTIATE_TEST_SUITE_P(QHelpWebView, QHelpWebViewRefusedScheme,
    testing::Values("vnc://help.example/", "smb://help.example/share/page.html", "ssh://help.example/",
        "data:text/html,<h1>other</h1>", "qthelp://maker/page.html", "view-source:http://help.example/",
        "vbscript:x", "steam://run/1", "HTTPX://help.example/", "about:config", "blob:x",
        "ws://help.example/"));

TEST_P(QHelpWebViewRefusedScheme, LeadsNowhere)
{
    open_page(QString("the index <a id='link' href='%1'>link</a>"
                      "<a id='window' href='%1' target='_blank'>link</a>")
                  .arg(QString(GetParam()).toHtmlEscaped()));
    for (const char* const link : {"link", "window"}) {
        click(link);
        EXPECT_THAT(opened.take_texts(), IsEmpty());
        EXPECT_TRUE(boxes().empty());
    }
    EXPECT_TRUE(text().contains("the index") || QString(GetParam()).startsWith("about:"))
        << text().toStdString();
}

TEST_F(QHelpWebViewNavigation, SchemeInCapitalLettersIsThatScheme)
{
    open_page("the index <a id='link' href='HTTPS://help.example/'>link</a>");
    click("link");
    EXPECT_THAT(opened.take(), ElementsAre(QUrl("https://help.example/")));
}

/*
 * Sets up the client, line table, document and registry records. The public client constructor
 * makes a diagnostics stream and a command stream, and the private one splits each into its
 * producer and consumer, so both ends belong to the same client. A document stores its text first
 * and then builds its line table from that copy, which relies on the order of the members.
 */
#include "LSP/LSPClientRecords.h"

#include <QObject>

LSPClient::LSPClient(QString name, QUrl root, TransportFactory makeTransport)
    : LSPClient(std::move(name), std::move(root), std::move(makeTransport), LSPStream<LSPDiagnosticsEvent>::make(),
                LSPStream<Command>::make())
{
}

LSPClient::LSPClient(
    QString name, QUrl root, TransportFactory makeTransport,
    std::pair<LSPStream<LSPDiagnosticsEvent>::Producer, LSPStream<LSPDiagnosticsEvent>::Consumer> diagnostics,
    std::pair<LSPStream<Command>::Producer, LSPStream<Command>::Consumer> inbox)
    : m_name(std::move(name)),
      m_root(std::move(root)),
      m_diagnostics(std::move(diagnostics.second)),
      m_makeTransport(std::move(makeTransport)),
      m_diagnosticsSink(std::move(diagnostics.first)),
      m_inbox(std::move(inbox.first)),
      m_inboxStream(std::move(inbox.second)),
      m_executor(std::make_unique<QObject>())
{
}

LSPLineTable::LSPLineTable(QStringView text) : m_length(text.size())
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        // For "a\r\nb" the starts are 0 and 3 and the ends 1 and 4.
        starts.append(start);
        ends.append(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // The last line has no break to close it, so an empty text still has one line, from 0 to 0.
    starts.append(start);
    ends.append(text.size());
}

LSPDocument::LSPDocument(QUrl url, QString languageID, QString text, std::shared_ptr<LSPClient> client)
    : url(std::move(url)),
      languageID(std::move(languageID)),
      client(std::move(client)),
      m_text(std::move(text)),
      m_lines(m_text)
{
}

LSPRegistry::LSPRegistry(QList<LSPServerSpec> specs, UserDefaults &defaults, TransportFactory makeTransport)
    : m_specs(std::move(specs)), m_defaults(defaults), m_makeTransport(std::move(makeTransport))
{
}

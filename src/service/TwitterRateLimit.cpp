/*
 * Fetches the rate-limit status as XML on a worker thread, after the start delay, and reads three
 * integer fields into the worker's members. HTTP failures are sorted by OutcomeOf. Execute reports
 * a broken body as a parse error, while ParseRateLimit checks the body again itself, so it never
 * fills fields from half a document. Any well-formed answer ends as Done.
 */
#include "TwitterRateLimit.h"

#include <QXmlStreamReader>

// Reads through the whole text once. hasRoot needs at least one start element, so text with no
// element at all is refused even when the reader finds no error.
bool TTwitterRateLimit::IsWellFormedXml(const QByteArray& text) {
    QXmlStreamReader xml(text);
    bool hasRoot = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            hasRoot = true;
    }
    return hasRoot && !xml.hasError();
}

bool TTwitterRateLimit::ParseRateLimit(const QByteArray& text) {
    // Like loading a whole document first: a broken one gives no values at all.
    if (!IsWellFormedXml(text))
        return false;
    QXmlStreamReader xml(text);
    // Steps into the root element. The loop then visits only its direct children, since
    // skipCurrentElement and readElementText each leave the reader after the child's end tag.
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        // For example, <remaining-hits>150</remaining-hits> stores 150 in RemainingHits. An
        // unknown child such as <foo> is skipped whole, nested content included.
        int* field = name == u"remaining-hits"          ? &RemainingHits
                     : name == u"hourly-limit"          ? &HourlyLimit
                     : name == u"reset-time-in-seconds" ? &ResetTimeInSeconds
                                                        : nullptr;
        if (!field) {
            xml.skipCurrentElement();
            continue;
        }
        const QString value = xml.readElementText();
        bool ok = false;
        const int number = value.toInt(&ok, 10);
        // A value such as "abc" or "1.5" ends the parse with false. Fields assigned before it keep
        // their new values.
        if (xml.hasError() || !ok)
            return false;
        *field = number;
    }
    return !xml.hasError();
}

void TTwitterRateLimit::Execute() {
    if (!WaitStartDelay(StartDelay))
        return;
    const THttpClient client = MakeClient({.Identify = true, .SideRequest = true});
    QByteArray body;
    try {
        body = client.Get(Prefs.TwitterApiURL.toUtf8() + "/account/rate_limit_status.xml").Body;
    } catch (const THttpError& error) {
        NotifyResult(OutcomeOf(error));
        return;
    }
    if (!IsWellFormedXml(body)) {
        NotifyResult(TOutcome::ParseError);
        return;
    }
    // Values that are not integers still count as an answer; they stay 0.
    (void)ParseRateLimit(body);
    NotifyResult(TOutcome::Done);
}

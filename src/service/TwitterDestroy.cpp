/*
 * Deletes a status by posting an empty form over HTTP/1.0 to the destroy address for StatusID. It
 * reports Done, or the outcome that OutcomeOf gives for an HTTP error.
 */
#include "TwitterDestroy.h"

void TTwitterDestroy::Execute() {
    const THttpClient client = MakeClient({.Identify = true, .Http10 = true});
    try {
        (void)client.PostForm(Prefs.TwitterApiURL.toUtf8() + "/statuses/destroy/" +
                                  QByteArray::number(StatusID) + ".xml",
                              {});
    } catch (const THttpError& error) {
        NotifyResult(OutcomeOf(error));
        return;
    }
    NotifyResult(TOutcome::Done);
}

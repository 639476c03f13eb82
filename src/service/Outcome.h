#pragma once

// The one outcome a worker hands back.
enum class TOutcome {
    None, // not handed back yet
    Done,
    Error,
    ApiLimit, // the service answered 400: request limit reached
    ParseError,
};

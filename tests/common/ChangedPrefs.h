#pragma once

class TQuorbelPrefs;

// Every setting the preferences dialog edits, away from its default, as a
// user could leave them.
void ChangeEverySetting(TQuorbelPrefs& prefs);

#pragma once

// SFTP on libssh: what the tests may change about it. The transfer itself is reached
// through Hochladen and VerbindungTesten (Webspace.h).

namespace vespera::webspace::sftp_pruefung {

// Tests only: the transfer acts as if the server did not offer posix-rename@openssh.com,
// and replaces a page by moving the old one aside first.
void OhnePosixRename(bool an);
// Tests only: the next time a new page is to be renamed into the place of an old page
// moved aside, that rename fails (as when the link drops there).
void EinsetzenScheitertEinmal(bool an);

} // namespace vespera::webspace::sftp_pruefung

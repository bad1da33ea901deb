#pragma once

namespace velkor::backend {

// Whether the profile's database is blocked for a migration (the conversion of
// the logged-in profile into a smart-card profile). While it is, every call
// through the JSON-RPC core fails before it is sent; the direct library calls
// and the raw pass-through are not affected. The accounts service sets it
// when the conversion starts and clears it again when the conversion fails,
// so a failed attempt does not leave the app unusable until a restart.
// Any thread may read it.
[[nodiscard]] bool databaseBlockedForMigration() noexcept;
void setDatabaseBlockedForMigration(bool blocked) noexcept;

}  // namespace velkor::backend

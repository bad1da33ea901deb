// Replaced by the key derivation sources.
namespace velkor::keys { int placeholder() { return 0; } }

// Replaced by the record codecs.
namespace velkor::codecs { int placeholder() { return 0; } }

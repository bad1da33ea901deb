// Replaced by the application sources.
namespace velkor { int placeholder() { return 0; } }

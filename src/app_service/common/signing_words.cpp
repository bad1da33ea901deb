/*
 * Holds a fixed table of short English words and hands it out as a read-only view. The table is
 * built at compile time and its length comes from kSigningWordCount, so the list and that constant
 * must change together: more words than the constant allows do not compile, while fewer would
 * leave empty entries at the end.
 */
#include "app_service/common/signing_words.h"

namespace velkor::common {
namespace {

// Four-letter words drawn from the Debian "wamerican" dictionary, with
// obscure, offensive and abbreviated entries left out.
constexpr std::array<std::string_view, kSigningWordCount> kWords = {
    "acid", "alto", "apse", "arch", "area", "army", "atom", "aunt", "babe", "baby", "bail", "bale",
    "ball", "bang", "bare", "base", "bash", "baud", "beam", "bean", "beef", "beep", "bell", "belt",
    "best", "bets", "bike", "bile", "bind", "bird", "blab", "bloc", "blue", "blur", "boar", "boat",
    "body", "boil", "bold", "bone", "book", "boom", "bore", "boss", "bowl", "bran", "brew", "buds",
    "bulb", "bulk", "bump", "bunt", "burr", "bust", "busy", "buzz", "cage", "cake", "calf", "call",
    "calm", "camp", "cans", "card", "carp", "cart", "case", "cash", "cats", "cave", "cent", "chat",
    "chef", "chew", "chop", "chum", "city", "clan", "clap", "claw", "clay", "clip", "clog", "clot",
    "club", "coat", "code", "cogs", "coil", "coin", "colt", "come", "cone", "cook", "cool", "cope",
    "copy", "core", "corn", "cost", "cosy", "cowl", "crag", "cram", "crew", "crop", "cube", "cubs",
    "cull", "cure", "cusp", "cute", "daft", "damp", "dash", "data", "dawn", "deal", "debt", "deer",
    "defy", "dent", "deny", "desk", "dial", "dice", "diet", "dine", "dirt", "dish", "dive", "doll",
    "done", "door", "dose", "dour", "dove", "draw", "drip", "drop", "drum", "dual", "duck", "duly",
    "dune", "dust", "duty", "each", "earn", "east", "easy", "echo", "edge", "edit", "else", "exit",
    "face", "fact", "fade", "fall", "fame", "farm", "fate", "feed", "feel", "fern", "file", "film",
    "find", "fine", "fire", "firm", "fish", "fist", "flag", "flat", "fled", "flee", "flip", "foal",
    "foam", "foil", "fold", "food", "foot", "fork", "form", "frog", "fuel", "full", "fury", "gain",
    "gait", "game", "gaps", "gasp", "gate", "gaze", "geek", "gift", "gild", "girl", "give", "glad",
    "glib", "glow", "glue", "goal", "goat", "gold", "good", "goon", "gown", "grab", "gray", "grid",
    "grit", "grow", "guff", "gush", "hack", "hair", "half", "halo", "hand", "hard", "harm", "hats",
    "have", "hawk", "head", "hear", "held", "help", "here", "hero", "high", "hill", "hilt", "hint",
    "hire", "hoax", "hold", "hole", "home", "hone", "hood", "hope", "horn", "host", "hour", "howl",
    "huge", "hula", "hunt", "hurl", "hurt", "icon", "idea", "idle", "inch", "into", "iron", "jack",
    "jams", "jazz", "jigs", "jobs", "join", "joke", "joys", "jump", "junk", "just", "kale", "keen",
    "keep", "kick", "kilo", "kind", "kiss", "kite", "kiwi", "knee", "know", "lace", "lady", "lain",
    "lake", "lamp", "lane", "last", "lava", "lawn", "lazy", "leaf", "lean", "left", "lend", "lens",
    "lent", "life", "lift", "like", "lilt", "limb", "link", "lint", "lion", "list", "live", "load",
    "loan", "lobe", "lock", "lone", "long", "loop", "lore", "loud", "love", "luck", "lute", "mace",
    "maid", "mail", "main", "make", "mall", "many", "mash", "mask", "mass", "math", "maul", "maze",
    "mean", "meat", "meld", "melt", "menu", "mere", "mesh", "mica", "mild", "milk", "mind", "mine",
    "mire", "miss", "moat", "mole", "moon", "moor", "more", "most", "move", "much", "mugs", "mule",
    "mush", "must", "myth", "nail", "name", "near", "neck", "need", "nest", "news", "next", "nice",
    "nose", "note", "obey", "odor", "omit", "only", "open", "oven", "pace", "pact", "page", "paid",
    "pair", "pall", "palm", "pant", "park", "pass", "past", "path", "pave", "paws", "pear", "peas",
    "peek", "pegs", "pent", "pert", "pick", "pigs", "pill", "ping", "pink", "pipe", "pita", "plan",
    "play", "plot", "plug", "plum", "poem", "poet", "pole", "poll", "pond", "pony", "pool", "pops",
    "posh", "post", "pout", "prey", "prom", "puck", "pull", "pulp", "pump", "pups", "push", "puts",
    "quit", "race", "rack", "racy", "rail", "rain", "rake", "ramp", "rare", "rasp", "rate", "real",
    "reap", "rein", "rely", "rent", "ribs", "rice", "rich", "ride", "rims", "ring", "riot", "risk",
    "road", "roar", "role", "roof", "room", "rose", "rote", "ruby", "rude", "rule", "rung", "sack",
    "safe", "sail", "salt", "same", "sand", "sank", "save", "scan", "scar", "seat", "seed", "seek",
    "seem", "sell", "sets", "shed", "ship", "shoe", "shop", "shot", "sick", "side", "sign", "silk",
    "sing", "sink", "size", "skin", "skit", "slab", "slam", "slim", "slog", "slot", "slow", "snap",
    "snob", "snow", "soap", "sock", "soda", "soft", "solo", "song", "soon", "sort", "soul", "soup",
    "spam", "spin", "spot", "spun", "stay", "stem", "step", "stun", "such", "suit", "sunk", "sure",
    "swap", "swim", "tack", "tail", "talk", "tank", "tape", "taro", "task", "taxi", "team", "teen",
    "tell", "tent", "term", "test", "text", "that", "then", "they", "this", "thus", "tide", "tilt",
    "time", "tiny", "tire", "tone", "tong", "tool", "toss", "town", "tram", "trap", "tray", "tree",
    "trim", "trip", "true", "tube", "tuna", "tune", "turn", "twin", "type", "undo", "upon", "vain",
    "vast", "veer", "verb", "very", "vied", "view", "visa", "void", "vote", "wage", "wait", "walk",
    "wall", "want", "warm", "wash", "wasp", "wave", "wear", "west", "what", "when", "whip", "wife",
    "wild", "will", "wine", "wing", "wink", "wire", "wise", "wish", "wolf", "wood", "wool", "word",
    "work", "yard", "yarn", "yawl", "year", "yoga", "yoke", "yurt", "zinc", "zone",
};

}  // namespace

// Returns a view of the table, not a copy. The table and the literals behind its entries live as
// long as the program, so callers may keep the span or single words without owning anything.
// Positions count from 0: index 0 is "acid", 1 is "alto" and 12 is "ball". Inserting, removing or
// reordering words changes which word an index gives, which matters to code that picks or stores
// words by position. Nothing is written after start-up, so threads can read it at the same time
// without a lock.
std::span<const std::string_view> signingWords() { return kWords; }

}  // namespace velkor::common

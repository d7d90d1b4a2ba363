// story_tool SCRIPT OUT: runs SCRIPT (tests/support/StoryScript.h) on a new story (one empty
// paragraph), writes the story with Write(file, 0) into OUT and prints "entries OFFSET COUNT"
// (where its entry array went). A damaged story or a line that cannot be run: a message and
// exit status 1.
#include <cstdio>

#include "support/StoryScript.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: story_tool SCRIPT OUT\n");
    return 2;
  }
  try {
    TextTestHost host;
    StoryScript script(host);
    script.RunFile(argv[1]);
    script.WriteStory(argv[2]);
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "story_tool: %s\n", e.message().c_str());
    return 1;
  }
  return 0;
}

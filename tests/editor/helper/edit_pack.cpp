// A second editor on a pack, for the test of a pack changed behind the
// editor's back: opens PACK as the editor does, names its first level NAME
// and saves. Prints the editor's status; ends with 0 when saved, 1 when the
// save found the file changed on disk, 2 on any other failure.
#include <cstdio>
#include <string>

#include "editor/editor_model.h"

int main(int argc, char** argv) {
  using namespace glimdra::editor;
  if (argc != 3) {
    std::fprintf(stderr, "usage: edit_pack PACK NAME\n");
    return 2;
  }
  EditorModel model;
  if (!OpenPack(model, argv[1]) || !RenameLevel(model, argv[2])) {
    std::printf("%s\n", model.Status.c_str());
    return 2;
  }
  const bool saved = SavePack(model);
  std::printf("%s\n", model.Status.c_str());
  return saved ? 0 : model.ChangedOnDisk ? 1 : 2;
}

// The whole program of a layer's link check (src/CMakeLists.txt): the layer's objects are
// linked in whole beside it, so every symbol they use must come from the layers below.
int main() {
  return 0;
}

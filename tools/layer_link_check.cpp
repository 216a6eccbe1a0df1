// Linked with the whole library of one layer and only the layers below it
// (see the top CMakeLists): a call from that layer into a layer beside or
// above it leaves a symbol undefined, and this program fails to link.
int main() { return 0; }

// Gives the resource library an object file even before any .qrc exists.
namespace lumirra_resources {
int anchor = 0;
}

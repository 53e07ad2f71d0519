#include "app/mdlUser.h"

int main(int argc, char** argv) { return mdlUser::Main(argc, argv); }

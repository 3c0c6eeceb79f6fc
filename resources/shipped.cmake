# Files that ship beside the program: pointers, skin, Samples.

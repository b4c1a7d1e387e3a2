// Exits with 0 as soon as it runs.
int main() { return 0; }

// Placeholder until the course compiler lands.
int main() { return 0; }

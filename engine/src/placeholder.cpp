// Defines a single global integer, initially zero, and no behaviour.
int engine_placeholder = 0;

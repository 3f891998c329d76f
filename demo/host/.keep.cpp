// Keeps the host library non-empty while it is being written.

"""What the themes, the things on the road and the garages share."""

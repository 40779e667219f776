"""The rider's body, looks and clips, and where they meet the motorcycles and the suits."""

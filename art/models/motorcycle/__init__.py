"""The parts that the motorcycles are put together from."""
